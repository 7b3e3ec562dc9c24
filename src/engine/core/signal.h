// Events with any number of subscribers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handle.h"

namespace ink {

/// Calls its subscribers in the order they subscribed. A subscription ends with its subscriber, and subscribing from
/// inside a call is safe.
template <class... Args>
class Signal {
 public:
  void subscribe(Tracked* subscriber, std::function<void(Args...)> callback) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->subscriber; });
    entries_.push_back(std::make_shared<Entry>(Entry{subscriber, std::move(callback)}));
  }
  template <class Subscriber, class Owner, class... Params>
  void subscribe(Subscriber* subscriber, void (Owner::*operation)(Params...)) {
    subscribe(subscriber, [subscriber, operation](Args... args) { (subscriber->*operation)(args...); });
  }

  void clear() {
    for (auto& entry : entries_) entry->subscriber = nullptr;
    entries_.clear();
  }

  void emit(Args... args) const {
    for (const auto& entry : Entries(entries_)) {
      if (Tracked* subscriber = entry->subscriber) guarded(typeid(*subscriber), [&] { entry->callback(args...); });
    }
  }

 private:
  struct Entry {
    Handle<Tracked> subscriber;
    std::function<void(Args...)> callback;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;
  Entries entries_;
};

}  // namespace ink
