// Start-up cost of a program under X: the time from exec to its first window being mapped, and
// its resident memory a moment later. Runs each program N times, alternating, and prints medians.
//   startup_probe [-n RUNS] COMMAND [COMMAND...]      (needs DISPLAY)
// A COMMAND is a program with its arguments in one word, split at blanks: "empty_window --text".
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/resident_memory.h"

using tintora::bench::ResidentKb;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mapMs = 0;
  long rssKb = 0;
};

// Waits for the first MapNotify of a top-level window on the root.
bool WaitForMap(xcb_connection_t* connection, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

std::vector<std::string> Split(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command + ' ') {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

Sample Run(xcb_connection_t* connection, const std::string& command) {
  std::vector<std::string> words = Split(command);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  Sample sample;
  if (WaitForMap(connection, start + std::chrono::seconds(10))) {
    sample.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.rssKb = ResidentKb(pid);
  } else {
    sample.mapMs = -1;
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return sample;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-n" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else {
      programs.push_back(arg);
    }
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (programs.empty() || xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "usage: startup_probe [-n RUNS] PROGRAM... (with DISPLAY set)\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  std::map<std::string, std::vector<Sample>> samples;
  for (int run = 0; run < runs; ++run) {
    for (const std::string& program : programs)
      samples[program].push_back(Run(connection, program));
  }
  for (const std::string& program : programs) {
    std::vector<double> maps;
    std::vector<long> rss;
    for (const Sample& s : samples[program]) {
      maps.push_back(s.mapMs);
      rss.push_back(s.rssKb);
    }
    std::printf("%-40s median time to window %.1f ms, median RSS %ld KiB (%d runs)\n",
                program.c_str(), Median(maps), Median(rss), runs);
  }
  xcb_disconnect(connection);
  return 0;
}
