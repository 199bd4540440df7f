// Draws every picture of the game's data folder at build time.
//   glimmer_art <data folder> <contact sheet .png> <level list .xml>
#include <cstdio>
#include <vector>

#include "common/worker_pool.h"
#include "fonts.h"
#include "job_list.h"
#include "output.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <data folder> <contact sheet.png> <level list.xml>\n", argv[0]);
    return 2;
  }
  load_fonts();
  JobList jobs;
  // The big scenes first, so no thread is left drawing a background alone at the end.
  add_backgrounds(jobs);
  add_map_art(jobs, argv[3]);
  add_title_art(jobs);
  add_story_art(jobs);
  add_startup_art(jobs);
  add_pointer_art(jobs);
  add_card_faces(jobs);
  add_card_backs(jobs);
  add_special_cards(jobs);
  add_blocker_art(jobs);
  add_hud_art(jobs);
  add_banner_art(jobs);
  add_powerup_art(jobs);
  add_dialog_art(jobs);
  add_achievement_art(jobs);
  add_character_art(jobs);
  add_button_art(jobs);
  add_map_marker_art(jobs);
  add_map_strip_art(jobs);
  add_hidden_object_art(jobs);
  add_minigame_art(jobs);
  add_pudding_art(jobs);
  add_puzzle_art(jobs);
  add_chocolate_art(jobs);
  add_snowman_art(jobs);

  Output output(argv[1]);
  const std::vector<JobFailure> failures = WorkerPool::Run(jobs.size(), [&](size_t i) { jobs[i].run(output); });
  if (!failures.empty()) {
    std::fprintf(stderr, "art generation failed:\n");
    for (const JobFailure& f : failures) std::fprintf(stderr, "%s: %s\n", jobs[f.index].name.c_str(), f.what.c_str());
    return 1;
  }
  output.sheet().write(argv[2]);
  return 0;
}
