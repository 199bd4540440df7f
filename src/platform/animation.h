#pragma once
// A phased timer in ticks. Each phase's counter runs from the phase length down to 0 by Delta
// per tick (from 0 up to the length when reversed); the ratio counter / length follows it.
//
// Manage answers 1 in the tick a phase ends. After the last phase: with cycle the phases start
// again from phase 0; with ping-pong the direction turns and the phases run back, and back at
// phase 0 the animation turns again with cycle or finishes without it; otherwise it finishes.
// A finished animation left active keeps answering 1 on every later tick, because owners wait
// inside that answer for their own fades to end; any other one answers 1 once and stops.
#include <memory>
#include <vector>

class TAnimation {
 public:
  static std::shared_ptr<TAnimation> Create(float lengthMs, int leaveActive = 0, int reverse = 0, int cycle = 0,
                                            int pingPong = 0);
  void AddPhase(float lengthMs);

  // Starts from phase 0 at full length, unless it is active with time left on its counter.
  void Start();
  // Starts from phase 0 at full length, whatever its state.
  void Reset();
  void Stop() { Active = 0; }
  // Inactive, not finished, phase 0, counter 0: ready for Start.
  void Clear();
  int Manage();
  int IsRunning() const { return Active && !Finished; }

  float GetRatio() const;  // counter / phase length: 1 -> 0 as a phase runs (0 -> 1 reversed)
  float GetRatioInv() const { return 1.0f - GetRatio(); }
  float GetRatioSine() const;
  float GetRatioInvSine() const;

  int Active = 0;
  int Finished = 0;
  int CurrentPhase = 0;
  float Counter = 0;          // ticks; writable (an owner may set the time left)
  float PhaseLength = 0;      // the current phase's length in ticks; writable
  std::vector<float> Phases;  // phase lengths in ticks; change them before a phase starts

  int LeaveActive = 0, Reverse = 0, Cycle = 0, PingPong = 0;

 private:
  bool CountsUp() const { return (Reverse != 0) != runningBack_; }
  bool RunOut() const;
  void BeginPhase();
  void Restart();
  int EndOfRun();
  bool runningBack_ = false;  // a ping-pong on its way back towards phase 0
};
using AnimationPtr = std::shared_ptr<TAnimation>;
