/*
 * Turns effects and music composers into jobs that name an output file and hold a function to
 * render it. Building the list renders nothing; the work, and any exception from it, comes when a
 * job's render is called. Effects give one channel and are levelled and trimmed here, while music
 * gives left then right just as renderScore made them.
 */
#include "audio_job.h"

#include <stdexcept>
#include <utility>

#include "arrangements.h"
#include "mastering.h"

namespace {
constexpr float kEffectPeakDb = -3.0f;
constexpr float kSilence = 0.0003f;  // about -70 dB
// The encoder smears a strike a little ahead of itself; a few silent milliseconds keep that
// inside the file, so every effect starts from true silence.
constexpr double kLeadIn = 0.004;
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.35f;

// The title is copied before path is moved into the job, so both hold the same text.
AudioJob music(std::string path, float quality, Score (*compose)()) {
  const std::string title = path;
  return {std::move(path), title, quality, [compose] {
            StereoClip s = renderScore(compose());
            return std::vector<Clip>{std::move(s.left), std::move(s.right)};
          }};
}
}  // namespace

std::vector<AudioJob> effectJobs(const std::vector<Effect>& effects) {
  std::vector<AudioJob> jobs;
  for (const Effect& e : effects) {
    // The effect is captured by value, so a job stays valid after the caller's list is gone.
    jobs.push_back({"sound/" + e.file + ".ogg", e.file, kEffectQuality, [e] {
                      Clip c;
                      c.mix(e.render(), kLeadIn, 1.0f);
                      // Checked before normalising, because no gain can bring silence up to a
                      // peak.
                      if (c.peak() <= 0.0f) throw std::runtime_error(e.file + " came out silent");
                      normalisePeak(c, kEffectPeakDb);
                      // Trimming follows normalising, so the threshold is measured against the
                      // final level and not the level the effect was rendered at.
                      c.trimTail(kSilence);
                      return std::vector<Clip>{std::move(c)};
                    }});
  }
  return jobs;
}

std::vector<AudioJob> musicJobs() {
  return {music("music/title.ogg", kMusicQuality, titleMusic),
          music("music/levelselect.ogg", kMusicQuality, levelSelectMusic),
          music("music/game/1_deck_the_halls.ogg", kMusicQuality, deckTheHallsMusic),
          music("music/game/2_we_wish_you_a_merry_christmas.ogg", kMusicQuality, weWishYouMusic),
          music("music/game/3_silent_night.ogg", kMusicQuality, silentNightMusic),
          music("music/game/4_ding_dong_merrily_on_high.ogg", kMusicQuality, dingDongMusic)};
}
