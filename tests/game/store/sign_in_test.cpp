/*
 * Plays the store sign-in from boot to the age check against a local store whose answers are
 * scripted in the settings. start() restarts the game with a platform and a script and captures
 * its log; tests then step time and read the login page, the SDK manager and the log. A sign-in
 * first sets the user id, the age check follows, and only its passing sets hasCheckedCompliance
 * and lets the page go. Answers arrive after a delay, so results are waited for.
 */
#include <fmt/format.h>

#include "engine/content/library.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/pages/login/login_page.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/store/sdk_manager.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The store build from the home page, with the stand-in playing what it is told.
class SignInTest : public GameTest {
 protected:
  SignInTest() : GameTest(AtHome{}) {}

  /// Starts the store build on that platform, the stand-in's script given in YAML, and keeps what the game logs.
  void start(std::string_view platform, std::string_view script) {
    // Ends a capture that a former start() left open, since only one can run at a time; its text
    // is then dropped.
    log();
    logged_.clear();
    restart();
    // The script is spliced into a YAML flow mapping, so it brings its own comma: "sign_in:
    // failed" gives {answer_delay: 0.3, sign_in: failed}, and an empty script adds nothing.
    const std::string more = script.empty() ? "" : fmt::format(", {}", script);
    override_settings(Node::parse(
        fmt::format("{{platform: {}, 是否taptap版本: true, 本地商店: {{answer_delay: 0.3{}}}}}", platform, more),
        "store.yaml"));
    // Threshold and capture are set before boot(), because tests also look for lines logged during
    // the start-up.
    set_log_threshold(LogLevel::info);
    testing::internal::CaptureStderr();
    capturing_ = true;
    boot();
  }
  /// What the game has logged since it started.
  std::string log() {
    // Fetching the text ends the capture. Later calls return the same text, and nothing logged
    // after the first call is added until the next start(), so call it after the last step of
    // interest.
    if (capturing_) logged_ += testing::internal::GetCapturedStderr();
    capturing_ = false;
    return logged_;
  }
  ~SignInTest() override {
    // The capture and the threshold belong to the whole process, so both are put back for the
    // tests that follow.
    log();
    set_log_threshold(LogLevel::warning);
  }

  static GameSDKManager& sdk() { return GameSDKManager::Instance(); }
  static bool login_showing() { return UI界面::页面是否显示(页面::taptap登录页面); }
  static bool under_age_showing() { return UI界面::页面是否显示(页面::taptap未成年人不可登录页面); }
  static taptap登录& login_page() { return *UI界面::页面物体(页面::taptap登录页面)->get<taptap登录>(); }
  /// Clicks a widget of the login page, as the player would.
  void click_login(std::string_view path) {
    Object* widget = UI界面::页面物体(页面::taptap登录页面)->descendant("面板");
    // Goes down one child for each part of the path: "按键/登录" finds 按键 and then 登录 within it. A
    // missing child ends the walk with null, which the assertion below reports with the path.
    for (size_t at = 0; widget && at != path.npos;) {
      const size_t slash = path.find('/', at);
      widget = widget->child(path.substr(at, slash == path.npos ? path.npos : slash - at));
      at = slash == path.npos ? slash : slash + 1;
    }
    ASSERT_TRUE(widget && widget->active()) << path;
    click_at(screen_place(*widget).value());
    run_frames(4);
  }

 private:
  bool capturing_ = false;
  std::string logged_;
};

TEST_F(SignInTest, AGrownUpIsLetInOnlyOnceTheAgeCheckHasPassed) {
  struct Case {
    std::string_view platform, script, on_the_way;
  };
  for (const Case& each : {Case{"pc", "", "PC端登录成功，UnionID: local-player"},
                           Case{"mobile", "remembered_account: old-friend", "当前已登录，可以进入游戏！"},
                           Case{"mobile", "", "登录成功，当前用户 ID：local-player"}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.platform, each.script));
    start(each.platform, each.script);
    EXPECT_TRUE(login_showing());
    // Signed in, but not yet checked: the page stays.
    ASSERT_TRUE(run_until([] { return !sdk()._currentUserId.empty(); }));
    EXPECT_TRUE(login_showing());
    EXPECT_FALSE(sdk().hasCheckedCompliance);
    ASSERT_TRUE(run_until([] { return !login_showing(); }));
    EXPECT_TRUE(sdk().hasCheckedCompliance);
    // Time for a late answer to bring the page back, if one would.
    run(2.5f);
    EXPECT_FALSE(login_showing());
    const std::string logged = log();
    EXPECT_THAT(logged, HasSubstr(each.on_the_way));
    EXPECT_THAT(logged, HasSubstr("合规认证通过"));
    EXPECT_THAT(logged, HasSubstr("玩家实名年龄段: 18岁及以上"));
  }
}

TEST_F(SignInTest, ASignInThatIsCancelledOrFailsLeavesTheLoginPageSayingSo) {
  struct Case {
    std::string_view platform, script, says, logged;
  };
  // The pc rows expect no notice on the page; there the log alone tells that the sign-in did not
  // come through.
  for (const Case& each : {Case{"mobile", "sign_in: cancelled", "用户取消登录", "用户取消登录"},
                           Case{"mobile", "sign_in: failed", "登录失败，出现异常", "登录失败，出现异常：网络不可用"},
                           Case{"pc", "sign_in: cancelled", "", "PC端需要手动登录"},
                           Case{"pc", "sign_in: failed", "", "PC端需要手动登录"}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.platform, each.script));
    start(each.platform, each.script);
    run(4);
    EXPECT_TRUE(login_showing());
    EXPECT_EQ(login_page().当前提示(), each.says);
    EXPECT_TRUE(sdk()._currentUserId.empty());
    EXPECT_THAT(log(), HasSubstr(each.logged));
    // Takes the errors logged by this case, so they do not carry over into the next.
    take_errors();
  }
}

TEST_F(SignInTest, TheAgeCheckDecidesWhatThePlayerSees) {
  struct Case {
    int code;
    bool signed_in, under_age;
    std::string_view logged;
  };
  // 1000, 1001 and 9002 leave the player signed out. 1100, 1200 and 1300 keep the sign-in but not
  // the way into the game, and of these only 1100 brings up the under-age page.
  for (const Case& each :
       {Case{1000, false, false, "账号比对不正常"}, Case{1001, false, false, "账号比对不正常"},
        Case{9002, false, false, "账号比对不正常"}, Case{1100, true, true, "弹出未成年人窗口1100True"},
        Case{1200, true, false, "ComplianceCallback 触发: code = 1200"}, Case{1300, true, false, "其他可选回调"}}) {
    SCOPED_TRACE(each.code);
    start("pc", fmt::format("compliance_code: {}", each.code));
    run(4);
    EXPECT_TRUE(login_showing());
    EXPECT_FALSE(sdk().hasCheckedCompliance);
    EXPECT_EQ(sdk().IsLoggedIn(), each.signed_in);
    EXPECT_EQ(under_age_showing(), each.under_age);
    EXPECT_THAT(log(), HasSubstr(each.logged));
  }
}

TEST_F(SignInTest, TheHomePageTakesNoKeyClickOrPadButtonUnderTheLoginOrUnderAgePage) {
  // 1200 leaves the login page alone on top, while 1100 adds the under-age page, so both covers
  // are tried.
  for (const int code : {1200, 1100}) {
    SCOPED_TRACE(code);
    start("pc", fmt::format("compliance_code: {}", code));
    run(4);
    ASSERT_TRUE(login_showing());
    tap("S");
    tap("Button South");
    tap("Space");
    tap("Escape");
    // Clicks the place where the start button lies, although another page covers it.
    click_at(screen_place(*UI界面::页面物体(页面::首页)->descendant("开始")).value());
    run_frames(4);
    EXPECT_EQ(UI界面::打开UI页面列表, std::vector<std::string>{"首页"});
    EXPECT_EQ(UI界面::页面物体(页面::首页)->get<Page>()->移动y轴序号, Page::kNothingSelected);
  }
}

TEST_F(SignInTest, TheButtonsSignOutAndInAgain) {
  // This code keeps the player signed in with the login page still up, so both of its buttons can
  // be clicked.
  start("mobile", "compliance_code: 1200");
  run(4);
  ASSERT_TRUE(sdk().IsLoggedIn());
  click_login("按键/登出");
  EXPECT_FALSE(sdk().IsLoggedIn());
  EXPECT_EQ(login_page().当前提示(), "已登出");
  EXPECT_TRUE(login_showing());

  // Signing in again checks the age again.
  click_login("按键/登录");
  EXPECT_TRUE(run_until([] { return sdk().IsLoggedIn(); }));
  run(1);
  EXPECT_THAT(log(), HasSubstr("用户已登出"));
  EXPECT_THAT(log(), HasSubstr("开始合规检查，用户ID: local-player"));
  EXPECT_THAT(log(), HasSubstr("登录成功"));
}

TEST_F(SignInTest, AnAgeRangeOutOfTheTableAndAnEmptyUserAreOnlyLogged) {
  start("pc", "age_range: 7");
  // The check passes although the age range is unknown: the range is only reported, not decided
  // on.
  ASSERT_TRUE(run_until([] { return sdk().hasCheckedCompliance; }));
  run(1);
  EXPECT_THAT(log(), HasSubstr("玩家实名年龄段: 无法获取年龄信息"));

  sdk().StartCheckCompliance("");
  // An empty id is turned away with an error, and the pass already earned stands.
  EXPECT_TRUE(sdk().hasCheckedCompliance);
  EXPECT_THAT(take_errors(), testing::ElementsAre("userIdentifier为空，无法启动合规检查"));
}

TEST_F(SignInTest, AFailedAccountQuestionSignsOutAndShowsTheLoginPage) {
  start("mobile", "remembered_account: old-friend, account_query_fails: true");
  run(4);
  EXPECT_TRUE(login_showing());
  EXPECT_FALSE(sdk().IsLoggedIn());
  EXPECT_THAT(log(), HasSubstr("本地无有效用户信息: 网络不可用"));
  take_errors();
}

TEST_F(SignInTest, TheCredentialsAreNeverLogged) {
  log();
  restart();
  // The settings here carry credentials, so start() is not used, and the capture below is opened
  // and closed by hand.
  override_settings(Node::parse(
      "{是否taptap版本: true, pcClientId: pcid0000000000000a, pcClientToken: pctoken0000000000000000000000000000000b, "
      "pcClientPublicKey: pckeyMIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA, mobileClientId: mobid000000000000c, "
      "mobileClientToken: mobtoken000000000000000000000000000000d}",
      "store.yaml"));
  set_log_threshold(LogLevel::info);
  testing::internal::CaptureStderr();
  boot();
  ASSERT_TRUE(run_until([] { return sdk().hasCheckedCompliance; }));
  // Signing out and in again puts the lines of those steps into the log as well.
  sdk().Logout();
  sdk().start(sdk().ManualLogin({}));
  run(2);
  const std::string logged = testing::internal::GetCapturedStderr();
  // Shows that the capture did see the start-up; on an empty text the checks below would pass
  // without meaning anything.
  EXPECT_THAT(logged, HasSubstr("TapSDK初始化完成，当前平台：PC"));
  // Only the head of each value is looked for, so a shortened print would be found too.
  for (const char* secret : {"pcid0000", "pctoken0000", "pckeyMIIB", "mobid0000", "mobtoken0000"})
    EXPECT_THAT(logged, Not(HasSubstr(secret)));
  set_log_threshold(LogLevel::warning);
}

TEST_F(SignInTest, QuittingOrLeavingThePageWhileTheStoreHasYetToAnswerLosesNothing) {
  // Quitting with every kind of step under way: the start-up, a sign-in, an age check and the age range.
  for (const float quit_at : {0.05f, 0.35f, 0.7f, 1.0f}) {
    SCOPED_TRACE(quit_at);
    start("mobile", "compliance_code: 500");
    run(quit_at);
    // Begins another sign-in on top of whatever is waiting, and the restart then drops them all
    // unanswered.
    login_page().OnTapLoginButtonClick();
    run_frames(1);
    restart();
  }

  // The page hidden while its sign-in waits: the sign-in still comes through, and the age check lets the player in.
  start("mobile", "");
  UI界面::taptap登录页面隐藏();
  EXPECT_TRUE(run_until([] { return sdk().hasCheckedCompliance; }));
  EXPECT_FALSE(login_showing());
  EXPECT_EQ(sdk()._currentUserId, "local-player");
}

TEST_F(SignInTest, TheOrdinaryBuildHasNoSignIn) {
  run(2);
  EXPECT_FALSE(login_showing());
  // Reads the static itself, so the check does not ask Instance() for a manager.
  EXPECT_FALSE(GameSDKManager::_instance);
}

}  // namespace
}  // namespace ink
