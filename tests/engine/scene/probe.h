// A component that writes its callbacks into a diary and does whatever a test hangs on them.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Probe : public Component {
 public:
  /// "name event", for the events in `recorded`.
  static inline std::vector<std::string> diary;
  static inline std::vector<std::string> recorded{"create", "enable", "start", "disable", "destroy"};

  int count = 0;
  Handle<Object> target;
  std::vector<Handle<Probe>> others;
  Template source;
  std::map<std::string, std::function<void()>> on;

  void add(int amount) { count += amount; }
  void note(const std::string& event) {
    if (std::ranges::count(recorded, event)) diary.push_back(name() + " " + event);
    if (on.contains(event)) on[event]();
  }

 private:
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void on_step() override { note("step"); }
  void on_frame() override { note("frame"); }
  void on_late_frame() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
};

inline std::vector<std::string> take_diary() { return std::exchange(Probe::diary, {}); }

}  // namespace ink
