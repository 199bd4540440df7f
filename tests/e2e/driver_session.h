#pragma once
// The driver program reading its script from a pipe, so each next line can depend on the last
// dump; and what the round scripts ask of a dump.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_game.h"

using Json = nlohmann::json;

inline const std::string kDriver = std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck-driver";

// The driver reading its script from a pipe, so each next line can depend on the last dump.
class DriverSession {
 public:
  explicit DriverSession(const std::string& seed = "7") {
    home_ = MakeTempFolder();
    errors_ = home_ + "/stderr.txt";
    int toDriver[2], fromDriver[2];
    if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toDriver[0], STDIN_FILENO);
      dup2(fromDriver[1], STDOUT_FILENO);
      const int err = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(err, STDERR_FILENO);
      for (int fd : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1], err}) close(fd);
      execl(kDriver.c_str(), kDriver.c_str(), "-", "--seed", seed.c_str(), "--data-home", (home_ + "/home").c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toDriver[0]);
    close(fromDriver[1]);
    in_ = fdopen(toDriver[1], "w");
    out_ = fdopen(fromDriver[0], "r");
  }
  ~DriverSession() {
    if (in_) fclose(in_);
    if (out_) fclose(out_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    std::filesystem::remove_all(home_);
  }

  void Send(const std::string& line) {
    script_ += line + "\n";
    std::fputs((line + "\n").c_str(), in_);
    std::fflush(in_);
  }
  // Input is ignored while a pop-up fades in; Esc closes it once it is up.
  void CloseTip() {
    Send("ticks 80");
    Send("key Escape");
    Send("ticks 80");
  }
  // A fresh dump; null (and a failure naming the driver's error) when the driver stopped or
  // printed something that is not JSON.
  Json Dump() {
    Send("dump");
    char* line = nullptr;
    size_t size = 0;
    const ssize_t n = getline(&line, &size, out_);
    const std::string text = n > 0 ? std::string(line, static_cast<size_t>(n)) : "";
    std::free(line);
    if (text.empty()) {
      ADD_FAILURE() << "the driver stopped: " << Errors();
      return {};
    }
    lastDump_ = text;
    Json dump = Json::parse(text, nullptr, false);
    if (dump.is_discarded()) {
      ADD_FAILURE() << "the dump is not JSON: " << text;
      return {};
    }
    return dump;
  }
  // The table part of a fresh dump; null when there is no dump.
  Json Table() {
    const Json dump = Dump();
    return dump.is_object() ? dump.at("table") : Json();
  }
  // Where the driver keeps its per-machine folder (the player's files).
  std::string DataHome() const { return home_ + "/home"; }
  // On the hidden-object scene: closes its opening dialog and clicks every trinket the dump
  // says is left; false when the scene is not on the screen.
  bool FinishHiddenObjects() {
    Send("ticks 100");
    Send("button ok");
    Send("ticks 100");
    const Json dump = Dump();
    if (dump.is_null() || dump["hidden"].is_null()) return false;
    for (int i = 0, left = dump["hidden"]["left"].get<int>(); i < left; ++i) {
      Send("click-item 0");
      Send("ticks 3");
    }
    return true;
  }
  std::string Errors() const {
    std::ifstream f(errors_);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  const std::string& Script() const { return script_; }
  const std::string& LastDump() const { return lastDump_; }

 private:
  std::string home_, errors_, script_, lastDump_;
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// The first card of the table that may go onto the top in Casual, as its index; -1 for none.
inline int LegalCard(const Json& table) {
  const Json& top = table.at("discardTop");
  const Json& cards = table.at("piles").at("table");
  for (size_t i = 0; i < cards.size(); ++i) {
    const Json& c = cards.at(i);
    const auto set = [&c](const char* flag) { return c.at(flag).get<int>() != 0; };
    if (!set("clickable") || !set("faceUp") || set("covered") || set("moving")) continue;
    const int a = c.at("value").get<int>(), b = top.at("value").get<int>();
    if (a - b == 1 || b - a == 1 || (a == 13 && b == 1) || (a == 1 && b == 13)) return static_cast<int>(i);
  }
  return -1;
}

// Waits until the table takes a click, closing the tutorials that come up on the way.
inline void WaitForPlay(DriverSession& driver) {
  for (int i = 0; i < 10; ++i) {
    driver.Send("wait-table 3000");
    if (driver.Table().at("tutorial").get<int>() < 0) return;
    driver.CloseTip();
  }
}

// Skips a mini-game shown over the table, as a player who does not want to play it would;
// true when one was shown.
inline bool SkipMiniGame(DriverSession& driver) {
  const Json dump = driver.Dump();
  if (!dump.is_object() || dump.at("minigame").is_null()) return false;
  driver.Send("skip-minigame");
  return true;
}

inline std::string Last(const std::string& dumpLine) {
  // Everything but the line end, so two runs' dumps compare as text.
  return dumpLine.substr(0, dumpLine.find_last_not_of("\r\n") + 1);
}
