// The store's account service: sign-in, sign-out and the age check. The game talks to it through this interface
// alone; the build carries a local stand-in (local_store.h), and a binding to a real store would be another.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace ink {

struct StoreAccount {
  /// The account's id across the store's games.
  std::string union_id;
};

enum class StoreFailure { none, cancelled, error };

/// The store's own screen that stands over the game, if any.
enum class StoreScreen { none, sign_in, compliance };

/// What an asking call answers: a value, or why there is none.
template <class T>
struct StoreResult {
  T value{};
  StoreFailure failure = StoreFailure::none;
  std::string message;

  bool ok() const { return failure == StoreFailure::none; }
};
using AccountResult = StoreResult<std::optional<StoreAccount>>;

/// Secrets of the deployment: they are never logged, nor shown.
struct StoreCredentials {
  std::string client_id;
  std::string client_token;
  /// Empty where the platform asks for none.
  std::string public_key;
};

struct StoreOptions {
  StoreCredentials credentials;
  bool mainland_region = true;
  bool sdk_log = true;
  std::string language = "zh-Hans";
  bool switch_account_button = false;
  bool age_ranges = true;
};

/// Every answer comes on the main thread (post_to_main_thread), never inside the call that asked for it. An answer
/// that nobody waits for any longer is dropped.
class StoreService {
 public:
  using ComplianceHandler = std::function<void(int code, std::string message)>;
  template <class T>
  using Reply = std::function<void(StoreResult<T>)>;

  virtual ~StoreService() = default;

  virtual void initialise(const StoreOptions& options, ComplianceHandler on_compliance) = 0;
  /// The account that the store remembers, if any.
  virtual void current_account(Reply<std::optional<StoreAccount>> reply) = 0;
  virtual void sign_in(std::vector<std::string> scopes, Reply<std::optional<StoreAccount>> reply) = 0;
  virtual void sign_out() = 0;
  /// Shows the store's own age-check screens; the result comes to the compliance handler.
  virtual void start_compliance(std::string user) = 0;
  /// Which of the store's age ranges the player is in.
  virtual void age_range(Reply<int> reply) = 0;
  /// Which of its own screens the store shows now. A real store draws them itself; the game shows the stand-in's.
  virtual StoreScreen screen() const { return StoreScreen::none; }
};

/// An answer that a routine can `co_await`: it resumes where it waited, on the main thread. A routine that ended
/// in the meantime (its page left, the game quit) is simply not resumed.
template <class T>
class StoreAnswer {
 public:
  StoreAnswer() : state_(std::make_shared<State>()) {}

  /// For the service to answer through.
  StoreService::Reply<T> reply() const {
    return [state = state_](StoreResult<T> result) {
      state->result = std::move(result);
      state->alarm.ring();
    };
  }

  bool await_ready() const noexcept { return state_->result.has_value(); }
  void await_suspend(std::coroutine_handle<> routine) const { state_->alarm.await_suspend(routine); }
  StoreResult<T> await_resume() const { return std::move(*state_->result); }

 private:
  struct State {
    std::optional<StoreResult<T>> result;
    Alarm alarm;
  };
  std::shared_ptr<State> state_;
};

inline StoreAnswer<std::optional<StoreAccount>> ask_current_account(StoreService& store) {
  StoreAnswer<std::optional<StoreAccount>> answer;
  store.current_account(answer.reply());
  return answer;
}
inline StoreAnswer<std::optional<StoreAccount>> ask_sign_in(StoreService& store, std::vector<std::string> scopes) {
  StoreAnswer<std::optional<StoreAccount>> answer;
  store.sign_in(std::move(scopes), answer.reply());
  return answer;
}
inline StoreAnswer<int> ask_age_range(StoreService& store) {
  StoreAnswer<int> answer;
  store.age_range(answer.reply());
  return answer;
}

}  // namespace ink
