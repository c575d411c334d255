#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

namespace tintora::bench {

// A process's resident memory in kB, as the kernel reports it; -1 when it cannot be read.
inline long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

}  // namespace tintora::bench
