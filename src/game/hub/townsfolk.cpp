#include "game/hub/townsfolk.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/names.h"
#include "game/run/hero_state.h"

namespace ink {

void vanish_on_cue(Component& figure) {
  figure.get<Skeleton>()->events.subscribe(&figure, [&figure](const std::string& event) {
    if (event == kVanish) figure.object().set_active(false);
  });
}

/// Old Huang at home in the Beast Pavilion, muttering.
class 御兽阁_黄老六 : public Component {
 public:
  Handle<Object> 对话;
  Handle<Text> 对话框文本;

  void 黄老六对话() {
    constexpr int kLines = 6;
    对话->set_active(true);
    对话框文本->set_term("御兽阁_黄老六对话" + to_text(cosmetic_dice().whole(1, kLines + 1)));
  }

 private:
  void on_start() override { 对话->set_active(false); }
};
COMPONENT(御兽阁_黄老六, 对话, 对话框文本, 黄老六对话);

/// The engineer, who has business only with the Machinist.
class 机械工程师 : public Component {
  void on_start() override {
    // By then the hero has appeared, and said who she is.
    after(seconds(0.5f), [this] { object().set_active(角色状态::当前角色 == 英雄::机械师); });
  }
};
COMPONENT(机械工程师);

/// The black marketeer's patter: another line at each showing.
class 黑市商人自动对话 : public Component {
 public:
  Handle<Text> 对话文本;
  /// Only its length counts: the lines are the terms "黑市商人自动对话_0" and on.
  std::vector<std::string> 对话列表;

 private:
  void on_enable() override {
    if (对话列表.empty()) return 对话文本->set_text("");
    const int count = static_cast<int>(对话列表.size());
    int index = 0;
    do {
      index = cosmetic_dice().whole(0, count);
    } while (count > 1 && index == 上一次对话索引);
    上一次对话索引 = index;
    对话文本->set_term("黑市商人自动对话_" + to_text(index));
  }

  int 上一次对话索引 = -1;
};
COMPONENT(黑市商人自动对话, 对话文本, 对话列表);

}  // namespace ink
