// The store's stand-in, which the build carries: it answers as its script says, after a delay, with no network.
#pragma once

#include <string>

#include "engine/store/store.h"

namespace ink {

/// What the stand-in plays. Every outcome of a real store can be set here.
struct LocalStoreScript {
  enum class SignIn { signed_in, cancelled, failed };

  /// The account that the store remembers from an earlier sign-in; empty for none.
  std::string remembered_account;
  /// The question for the remembered account fails, as it does with no network.
  bool account_query_fails = false;
  SignIn sign_in = SignIn::signed_in;
  /// Whom a sign-in signs in; an empty id answers an account without one.
  std::string account = "local-player";
  /// What the age check answers: 500 passed; 1000, 1001 and 9002 the account does not match; 1100 under age; others.
  int compliance_code = 500;
  /// 0 unknown, 1 under 8, 2 from 8 to 15, 3 from 16 to 17, 4 grown up.
  int age_range = 4;
  /// Real seconds before each answer, as a network would take.
  float answer_delay = 0.4f;
};

class LocalStore : public StoreService {
 public:
  explicit LocalStore(LocalStoreScript script);
  ~LocalStore() override;

  void initialise(const StoreOptions& options, ComplianceHandler on_compliance) override;
  void current_account(Reply<std::optional<StoreAccount>> reply) override;
  void sign_in(std::vector<std::string> scopes, Reply<std::optional<StoreAccount>> reply) override;
  void sign_out() override;
  void start_compliance(std::string user) override;
  void age_range(Reply<int> reply) override;
  StoreScreen screen() const override;

  /// What the stand-in knows. Shared with the answers on their way, which find it gone if the stand-in went first.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace ink
