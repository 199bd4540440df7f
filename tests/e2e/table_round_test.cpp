// A round played through the driver program: a fixed-seed deal of level 1 round 2, its first
// tutorial closed, then legal cards picked from each dump and clicked (the deck drawn when
// none fits), each play checked in the next dump. The script that resulted is run again on
// its own and must end in the same table, and a picture of the table is kept for a person.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "json_value.h"
#include "platform/image_codec.h"
#include "support/headless_game.h"

namespace {

const std::string kDriver = std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck-driver";

// The driver reading its script from a pipe, so each next line can depend on the last dump.
class DriverSession {
 public:
  DriverSession() {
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
      execl(kDriver.c_str(), kDriver.c_str(), "-", "--seed", "7", "--data-home", (home_ + "/home").c_str(),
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
  // The table part of a fresh dump; null (and a failure naming the driver's error) when the
  // driver stopped.
  JsonValue Table() {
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
    return JsonValue::Parse(text)["table"];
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
int LegalCard(const JsonValue& table) {
  const JsonValue& top = table["discardTop"];
  const JsonValue& cards = table["piles"]["table"];
  for (size_t i = 0; i < cards.items.size(); ++i) {
    const JsonValue& c = cards[i];
    if (!c["clickable"].Int() || !c["faceUp"].Int() || c["covered"].Int() || c["moving"].Int()) continue;
    const int a = c["value"].Int(), b = top["value"].Int();
    if (a - b == 1 || b - a == 1 || (a == 13 && b == 1) || (a == 1 && b == 13)) return static_cast<int>(i);
  }
  return -1;
}

std::string Last(const std::string& dumpLine) {
  // Everything but the line end, so two runs' dumps compare as text.
  return dumpLine.substr(0, dumpLine.find_last_not_of("\r\n") + 1);
}

TEST(TableRound, AFixedSeedDealIsPlayedCardByCardThroughTheDriver) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  const std::string shot = shots + "/table-round.png";
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 2 1");
  driver.Send("ticks 400");
  JsonValue table = driver.Table();
  ASSERT_FALSE(table.IsNull()) << driver.LastDump();
  EXPECT_EQ(table["level"].Int(), 1);
  EXPECT_EQ(table["round"].Int(), 2);
  EXPECT_EQ(table["mode"].Int(), 1);
  const int dealt = static_cast<int>(table["piles"]["table"].items.size());
  EXPECT_EQ(dealt + table["deckCount"].Int() + table["discardCount"].Int(), 52);

  int plays = 0, draws = 0;
  for (int step = 0; step < 60 && plays < 5; ++step) {
    table = driver.Table();
    ASSERT_FALSE(table.IsNull());
    if (table["tutorial"].Int() >= 0) {
      // Input is ignored while a pop-up fades in; Esc closes it once it is up.
      driver.Send("ticks 80");
      driver.Send("key Escape");
      driver.Send("ticks 80");
      continue;
    }
    driver.Send("wait-table 3000");
    table = driver.Table();
    ASSERT_FALSE(table.IsNull());
    if (table["tutorial"].Int() >= 0) continue;
    const int index = LegalCard(table);
    const int run = table["runTotal"].Int(), points = table["cardPoints"].Int();
    const int onTable = static_cast<int>(table["piles"]["table"].items.size());
    if (index < 0) {
      ASSERT_GT(table["deckCount"].Int(), 0) << "no play and no deck left";
      driver.Send("click-card deck " + std::to_string(table["deckCount"].Int() - 1));
      const JsonValue after = driver.Table();
      EXPECT_EQ(after["runTotal"].Int(), 0) << "a draw ends the run";
      EXPECT_EQ(after["deckCount"].Int(), table["deckCount"].Int() - 1);
      ++draws;
      continue;
    }
    const JsonValue card = table["piles"]["table"][static_cast<size_t>(index)];
    driver.Send("click-card table " + std::to_string(index));
    const JsonValue after = driver.Table();
    SCOPED_TRACE(card["suit"].string + " " + std::to_string(card["value"].Int()));
    EXPECT_EQ(after["discardTop"]["value"].Int(), card["value"].Int());
    EXPECT_EQ(after["discardTop"]["suit"].string, card["suit"].string);
    EXPECT_EQ(after["runTotal"].Int(), run + 1);
    EXPECT_EQ(after["cardPoints"].Int(), std::min(points + 5, 30));
    EXPECT_EQ(static_cast<int>(after["piles"]["table"].items.size()), onTable - 1);
    EXPECT_GT(after["barMovement"].number, table["barMovement"].number);
    ++plays;
  }
  EXPECT_EQ(plays, 5) << "draws: " << draws;
  driver.Send("wait-table 3000");
  driver.Send("move 1012 760");
  driver.Send("shot " + shot);
  table = driver.Table();
  ASSERT_FALSE(table.IsNull());
  const std::string finalDump = Last(driver.LastDump());

  // The same script on its own, from a file: the same table at the end.
  const std::string dir = MakeTempFolder();
  std::ofstream(dir + "/round.txt") << driver.Script();
  std::ofstream(shots + "/table-round.script") << driver.Script();
  FILE* replay = popen((kDriver + " " + dir + "/round.txt --seed 7 2>/dev/null").c_str(), "r");
  std::string replayed, line;
  char buf[65536];
  for (size_t n; (n = fread(buf, 1, sizeof buf, replay)) > 0;) replayed.append(buf, n);
  EXPECT_EQ(pclose(replay), 0);
  std::filesystem::remove_all(dir);
  const size_t lastLine = replayed.rfind('\n', replayed.size() - 2);
  EXPECT_EQ(Last(replayed.substr(lastLine + 1)), finalDump);

  Pixmap frame;
  ASSERT_TRUE(LoadPicture(shot, frame));
  EXPECT_EQ(frame.w, 1024);
  EXPECT_EQ(frame.h, 768);
  // The discard top lies face up at (580, 675): mostly a light card face, not the dark table.
  auto brightness = [&](int x0, int y0) {
    long sum = 0, n = 0;
    for (int y = y0 - 50; y < y0 + 50; ++y)
      for (int x = x0 - 35; x < x0 + 35; ++x, ++n) {
        const uint8_t* px = &frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4];
        sum += px[0] + px[1] + px[2];
      }
    return sum / (3 * n);
  };
  EXPECT_GT(brightness(580, 675), 150);
  EXPECT_LT(brightness(512, 530), 120) << "the table between the cards";
}

}  // namespace
