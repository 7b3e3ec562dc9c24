// The overlay's X calls on a real X server of the test's own, which has the shape extension but no window manager.
#ifdef INKBEAST_X11

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/render/overlay_x11.h"

extern char** environ;

namespace ink {
namespace {

/// An X server for as long as this lives, on a display that it picks; none where there is no Xvfb.
class XServer {
 public:
  XServer() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    const std::string fd = std::to_string(pipe_ends[1]);
    std::vector<std::string> words{"Xvfb", "-displayfd", fd, "-screen", "0", "320x240x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    close(pipe_ends[1]);
    char number[16] = {};
    if (pid_ && read(pipe_ends[0], number, sizeof(number) - 1) > 0) name_ = ":" + std::to_string(std::atoi(number));
    close(pipe_ends[0]);
  }
  ~XServer() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  /// Empty when it did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

class OverlayX11Test : public testing::Test {
 protected:
  void SetUp() override {
    if (server_.name().empty()) GTEST_SKIP() << "no Xvfb to start";
    display_ = XOpenDisplay(server_.name().c_str());
    ASSERT_TRUE(display_);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 8, 4, 0, 0, 0);
    XMapWindow(display_, window_);
    XSync(display_, False);
  }
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
  }

  /// The rectangles of that shape of the window, as "x,y wxh".
  std::vector<std::string> shape(int kind) {
    XSync(display_, False);
    int count = 0, ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display_, window_, kind, &count, &ordering);
    std::vector<std::string> found;
    for (int i = 0; i < count; ++i) {
      const XRectangle& r = rectangles[i];
      found.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                      std::to_string(r.height));
    }
    if (rectangles) XFree(rectangles);
    return found;
  }

  XServer server_;
  Display* display_ = nullptr;
  ::Window window_ = 0;
};

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t k_ = 0xff000000, kX = 0xff3050c0;

// Only what is drawn shows, the pointer goes through all of it, and leaving gives the whole window back.
TEST_F(OverlayX11Test, TheWindowShowsWhatIsDrawnAndLetsThePointerThroughUntilItIsGivenBack) {
  {
    X11Shaper shaper(server_.name().c_str(), window_);
    const OverlayState state = shaper.enter("F12");
    EXPECT_TRUE(state.see_through);
    EXPECT_TRUE(state.click_through);
    EXPECT_EQ(state.shortfall, OverlayShortfall::none);
    // Nothing shows before the first frame is followed, and no window manager keeps anything above here.
    EXPECT_THAT(shape(ShapeBounding), IsEmpty());
    EXPECT_THAT(shape(ShapeInput), IsEmpty());
    EXPECT_FALSE(shaper.can_keep_above());

    // Four pixels a row, drawn at twice the size: the blue block is what shows.
    const std::vector<std::uint32_t> frame{k_, kX, kX, k_,  //
                                           k_, k_, kX, k_};
    shaper.shape_to(frame, 4, 2);
    EXPECT_THAT(shape(ShapeBounding), ElementsAre("2,0 4x2", "4,2 2x2"));
    EXPECT_THAT(shape(ShapeInput), IsEmpty());

    shaper.leave();
    EXPECT_THAT(shape(ShapeBounding), ElementsAre("0,0 8x4"));
    EXPECT_THAT(shape(ShapeInput), ElementsAre("0,0 8x4"));
  }
  // A shaper that goes without being told gives the window back as well.
  {
    X11Shaper shaper(server_.name().c_str(), window_);
    shaper.enter("F12");
  }
  EXPECT_THAT(shape(ShapeInput), ElementsAre("0,0 8x4"));
}

// Where another program holds the recall key, the pointer is not let through, for the window could not be got back.
TEST_F(OverlayX11Test, ARecallKeyHeldElsewhereKeepsThePointerInTheWindow) {
  const KeyCode f12 = XKeysymToKeycode(display_, XStringToKeysym("F12"));
  XGrabKey(display_, f12, AnyModifier, DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync);
  XSync(display_, False);

  X11Shaper shaper(server_.name().c_str(), window_);
  const OverlayState state = shaper.enter("F12");
  EXPECT_TRUE(state.see_through);
  EXPECT_FALSE(state.click_through);
  EXPECT_EQ(state.shortfall, OverlayShortfall::recall_key_taken);
  EXPECT_THAT(shape(ShapeInput), ElementsAre("0,0 8x4"));
  // An unknown key name is no key at all.
  shaper.leave();
  EXPECT_EQ(shaper.enter("NoSuchKey").shortfall, OverlayShortfall::recall_key_taken);
}

}  // namespace
}  // namespace ink

#endif
