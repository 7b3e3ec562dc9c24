/*
 * Pins down the layout of the input maps without a hero or a page: how many bindings each map
 * holds, which index each control sits at, that the listed actions of play share no pad control,
 * and how an action is found by name. Bindings are addressed by index, so one inserted in the
 * middle would shift those after it.
 */
#include "game/controls/player_input_system.h"

#include <map>

#include "support/engine_test.h"

namespace ink {
namespace {

class PlayerInput : public EngineTest {
 protected:
  PlayerInput() : EngineTest("inkbeast") {}

  PlayerInputSystem 输入;
};

TEST_F(PlayerInput, BindingsKeepThePlacesThatSavesAndKeyHintsKnowThemBy) {
  std::vector<size_t> counts;
  for (const auto& map : 输入.maps()) {
    // The reference stays valid because the vector grows only at the start of the next round,
    // after the last use of it.
    size_t& count = counts.emplace_back();
    for (const auto& action : map->actions()) count += action->bindings().size();
  }
  EXPECT_THAT(counts, testing::ElementsAre(71, 73, 25));

  // Indices 0 and 20 of 移动 have no control to name and give an empty string, which is why its
  // first control binding is 1.
  const std::tuple<const char*, int, const char*> places[] = {{"确认", 0, "R"},
                                                              {"确认", 1, "Left Shoulder"},
                                                              {"技能1", 2, "Right Trigger"},
                                                              {"技能2", 1, "Left Trigger"},
                                                              {"使用血瓶", 0, "H"},
                                                              {"固定技能1", 0, "1"},
                                                              {"固定技能2", 1, "Right Stick Button"},
                                                              {"移动", 0, ""},
                                                              {"移动", 3, "A"},
                                                              {"移动", 11, "D-Pad/Up"},
                                                              {"移动", 20, ""}};
  for (const auto& [action, index, name] : places) EXPECT_EQ(输入.FindAction(action)->binding_name(index), name);
  EXPECT_EQ(输入.GamePlay.移动.first_control_binding(), 1);
}

// One press of a pad button does one thing in play: talking to the merchant never also buys on credit.
TEST_F(PlayerInput, NoTwoActionsOfPlayShareAPadButton) {
  const GamePlayActions& play = 输入.GamePlay;
  std::map<std::string, std::string> taken;
  for (const InputAction* action :
       {&play.移动, &play.详情, &play.退出, &play.确认, &play.使用血瓶, &play.位移, &play.技能1, &play.技能2,
        &play.攻击, &play.跳跃, &play.购买_灵性, &play.购买_赊账, &play.固定技能1, &play.固定技能2}) {
    for (const InputAction::Binding& binding : action->bindings()) {
      if (!binding.path.starts_with("<Gamepad>")) continue;
      // On a repeated path emplace keeps the first entry and returns false, so the message can
      // name the earlier owner. One action holding the same path twice fails as well.
      const auto [at, fresh] = taken.emplace(binding.path, action->name());
      EXPECT_TRUE(fresh) << binding.path << " is both " << at->second << " and " << action->name();
    }
  }
  EXPECT_EQ(play.购买_赊账.binding_name(1), "Right Stick/Down");
}

TEST_F(PlayerInput, APlainNameMeansTheGamePlayAction) {
  // Both maps have an action called 退出, so the addresses are compared; the names could not tell
  // them apart.
  EXPECT_EQ(输入.FindAction("退出"), &输入.GamePlay.退出);
  EXPECT_EQ(输入.FindAction("UI/退出"), &输入.UI.退出);
  EXPECT_EQ(输入.FindAction("飞"), nullptr);
}

}  // namespace
}  // namespace ink
