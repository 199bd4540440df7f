// Phased tick timers.
#include "platform/animation.h"

#include "platform/game.h"
#include "platform/maths.h"

std::shared_ptr<TAnimation> TAnimation::Create(float lengthMs, int leaveActive, int reverse, int cycle, int pingPong) {
  auto anim = std::make_shared<TAnimation>();
  anim->LeaveActive = leaveActive;
  anim->Reverse = reverse;
  anim->Cycle = cycle;
  anim->PingPong = pingPong;
  // Lengths come in milliseconds and are kept in ticks of 5 ms, so 1000 becomes 200.
  anim->Phases.push_back(lengthMs / 5.0f);
  anim->BeginPhase();
  return anim;
}

void TAnimation::AddPhase(float lengthMs) { Phases.push_back(lengthMs / 5.0f); }

void TAnimation::BeginPhase() {
  PhaseLength = Phases[CurrentPhase];
  Counter = CountsUp() ? 0.0f : PhaseLength;
}

void TAnimation::Restart() {
  Active = 1;
  Finished = 0;
  CurrentPhase = 0;
  runningBack_ = false;
  BeginPhase();
}

// Tests the counter as well as Finished, because an owner may have written Counter by hand.
bool TAnimation::RunOut() const { return Finished || (CountsUp() ? Counter >= PhaseLength : Counter <= 0.0f); }

void TAnimation::Start() {
  if (!Active || RunOut()) Restart();
}

void TAnimation::Reset() { Restart(); }

void TAnimation::Clear() {
  Active = 0;
  Finished = 0;
  CurrentPhase = 0;
  Counter = 0;
  runningBack_ = false;
}

// The last phase in the running direction has ended.
int TAnimation::EndOfRun() {
  // The direction before any turn: true when the run has just ended at the last phase, false when
  // it came back to phase 0.
  bool farEnd = !runningBack_;
  if (PingPong && (farEnd || Cycle)) {
    // CurrentPhase stays, so the end phase runs again the other way: three phases play 0, 1, 2, 2,
    // 1, 0.
    runningBack_ = !runningBack_;
    BeginPhase();
    return 1;
  }
  if (Cycle) {
    CurrentPhase = 0;
    BeginPhase();
    return 1;
  }
  Finished = 1;
  // Drops the overshoot of the last tick, so the ratio rests at exactly 1 or 0.
  Counter = CountsUp() ? PhaseLength : 0.0f;
  Active = LeaveActive ? 1 : 0;
  return 1;
}

int TAnimation::Manage() {
  if (!Active) return 0;
  if (Finished) return 1;
  Counter += CountsUp() ? Delta : -Delta;
  if (CountsUp() ? Counter < PhaseLength : Counter > 0.0f) return 0;
  int next = CurrentPhase + (runningBack_ ? -1 : 1);
  if (next < 0 || next >= static_cast<int>(Phases.size())) return EndOfRun();
  // What the counter ran past the end is not carried into the next phase.
  CurrentPhase = next;
  BeginPhase();
  return 1;
}

// A phase of zero length answers 0 instead of dividing by zero.
float TAnimation::GetRatio() const { return PhaseLength > 0.0f ? Counter / PhaseLength : 0.0f; }
float TAnimation::GetRatioSine() const { return static_cast<float>(SinDeg(90.0 * GetRatio())); }
// While the counter falls this rises from 0 to 1, fast at first and slowing towards the end.
float TAnimation::GetRatioInvSine() const { return static_cast<float>(SinDeg(90.0 * (1.0 - GetRatio()))); }
