/*
 * Plays a store's account service from a script, with the signed-in account and the counts of open
 * requests in one shared State. Asking calls only queue a closure; it reads the script and the
 * state when it runs on the main thread, so a reply tells how things stand then, not when it was
 * asked. Sign-ins and age checks raise their count at once and lower it in the answer, and the
 * screen shown is derived from those counts.
 */
#include "engine/store/local_store.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/main_thread.h"

namespace ink {

struct LocalStore::State {
  LocalStoreScript script;
  bool initialised = false;
  ComplianceHandler on_compliance;
  std::optional<StoreAccount> signed_in;
  /// Sign-ins and age checks that have yet to answer.
  int signing_in = 0;
  int checking = 0;
};

namespace {

/// Later than the call, by a frame at least.
double answer_time(const LocalStoreScript& script) {
  // With a delay of 0.4 and a frame of 0.016 seconds the answer is due in 0.4 seconds; with a
  // delay of 0, in 0.016.
  return real_time() + std::max(static_cast<double>(script.answer_delay), static_cast<double>(real_frame_time()));
}

/// Answers later, unless the stand-in has gone by then.
template <class Answer>
void answer_later(const std::shared_ptr<LocalStore::State>& state, Answer answer) {
  post_to_main_thread(
      [weak = std::weak_ptr(state), answer = std::move(answer)]() mutable {
        // The weak pointer lets a queued answer outlast the store without keeping its state; the
        // lock holds the state until the answer returns, even if the reply destroys the store.
        if (const std::shared_ptr<LocalStore::State> alive = weak.lock()) answer(*alive);
      },
      answer_time(state->script));
}

StoreResult<std::optional<StoreAccount>> not_initialised() {
  return {.failure = StoreFailure::error, .message = "the store is not initialised"};
}

}  // namespace

LocalStore::LocalStore(LocalStoreScript script) : state_(std::make_shared<State>()) {
  state_->script = std::move(script);
  if (!state_->script.remembered_account.empty()) state_->signed_in = StoreAccount{state_->script.remembered_account};
}

LocalStore::~LocalStore() = default;

void LocalStore::initialise(const StoreOptions& options, ComplianceHandler on_compliance) {
  // The credentials are the deployment's secret: only whether they are there is told.
  log_info("the local store stand-in is up, with {} client credentials",
           options.credentials.client_id.empty() ? "no" : "its");
  state_->initialised = true;
  state_->on_compliance = std::move(on_compliance);
}

void LocalStore::current_account(Reply<std::optional<StoreAccount>> reply) {
  answer_later(state_, [reply = std::move(reply)](State& state) {
    if (!state.initialised) return reply(not_initialised());
    if (state.script.account_query_fails) return reply({.failure = StoreFailure::error, .message = "网络不可用"});
    // No account is still a success: after a sign-out the value is empty and the failure stays
    // none.
    reply({.value = state.signed_in});
  });
}

void LocalStore::sign_in(std::vector<std::string> /*scopes*/, Reply<std::optional<StoreAccount>> reply) {
  ++state_->signing_in;
  answer_later(state_, [reply = std::move(reply)](State& state) {
    // Lowered before any reply, on failing paths too, so a reply that asks for the screen no
    // longer finds this sign-in.
    --state.signing_in;
    if (!state.initialised) return reply(not_initialised());
    switch (state.script.sign_in) {
      case LocalStoreScript::SignIn::cancelled:
        return reply({.failure = StoreFailure::cancelled, .message = "登录已取消"});
      case LocalStoreScript::SignIn::failed: return reply({.failure = StoreFailure::error, .message = "网络不可用"});
      case LocalStoreScript::SignIn::signed_in:
        // Only this outcome touches the account; a cancelled or failed sign-in leaves an earlier
        // one signed in.
        state.signed_in = StoreAccount{state.script.account};
        return reply({.value = state.signed_in});
    }
  });
}

void LocalStore::sign_out() { state_->signed_in.reset(); }

void LocalStore::start_compliance(std::string /*user*/) {
  ++state_->checking;
  answer_later(state_, [](State& state) {
    --state.checking;
    // The handler may start another check or sign out, so it is called with nothing of ours held.
    if (ComplianceHandler handler = state.on_compliance) handler(state.script.compliance_code, "");
  });
}

void LocalStore::age_range(Reply<int> reply) {
  answer_later(state_, [reply = std::move(reply)](State& state) { reply({.value = state.script.age_range}); });
}

StoreScreen LocalStore::screen() const {
  // The age check hides a sign-in that is open at the same time.
  if (state_->checking > 0) return StoreScreen::compliance;
  return state_->signing_in > 0 ? StoreScreen::sign_in : StoreScreen::none;
}

}  // namespace ink
