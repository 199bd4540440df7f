#pragma once
#include <functional>
#include <string>
#include <vector>

#include "output.h"

// One unit of work for the drawing threads: usually one file, sometimes a small family.
struct Job {
  std::string name;
  std::function<void(Output&)> run;
};
using JobList = std::vector<Job>;

void add_startup_art(JobList& jobs);
void add_pointer_art(JobList& jobs);
void add_card_faces(JobList& jobs);
void add_card_backs(JobList& jobs);
void add_special_cards(JobList& jobs);
void add_blocker_art(JobList& jobs);
void add_hud_art(JobList& jobs);
void add_banner_art(JobList& jobs);
void add_powerup_art(JobList& jobs);
void add_dialog_art(JobList& jobs);
void add_achievement_art(JobList& jobs);
void add_character_art(JobList& jobs);
void add_button_art(JobList& jobs);
void add_backgrounds(JobList& jobs);
void add_title_art(JobList& jobs);
// The intro's and outro's pictures, the holiday greeting and the falling-snow flakes.
void add_story_art(JobList& jobs);
void add_map_marker_art(JobList& jobs);
void add_map_strip_art(JobList& jobs);
// The hidden-object trinkets, props, panel and meters.
void add_hidden_object_art(JobList& jobs);
void add_minigame_art(JobList& jobs);
// The find-the-pudding cards: the pudding, the empty face and the back.
void add_pudding_art(JobList& jobs);
// The holiday puzzle's pictures, frame and holly.
void add_puzzle_art(JobList& jobs);
// The chocolate-box game's gift box and its nine strips.
void add_chocolate_art(JobList& jobs);
// The snowman game's body, accessories, photo, button board and buttons.
void add_snowman_art(JobList& jobs);
// The map is drawn around the marker points of the level list at this path.
void add_map_art(JobList& jobs, const std::string& level_list);
