// The spawn points that create the chosen hero as a scene starts, and hand her to the camera.
#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "game/run/hero_state.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

void spawn_hero(Vec2 where) {
  const auto index = static_cast<size_t>(角色状态::角色生成当前序号);
  if (index >= 角色状态::角色列表.size() || !角色状态::角色列表[index])
    return log_warning("角色列表中没有序号 {}", index);

  const Handle<Object> hero = spawn(角色状态::角色列表[index], {.position = where, .rotation = 0});
  const auto camera = find_camera_follow();
  if (!camera) return log_warning("场景中没有 Camera跟随");
  camera->切换角色后重置相机(hero, find_object("相机跟随位置"));
  camera->对准目标();
}

}  // namespace

class 生成角色位置 : public Component {
  void on_start() override { spawn_hero(position()); }
};
COMPONENT(生成角色位置);

/// The hub's: a hero who comes out of the Beast Pavilion or the display garden appears at its door, and one back from
/// the desktop pet's stroll at the market street's signpost.
class 生成角色多个位置 : public Component {
 public:
  Handle<Object> 默认位置, 御兽阁门口, 展区门口, 桌面骑宠路牌;

 private:
  void on_start() override {
    const std::string& from = 角色状态::前往主城角色生成位置;
    const Handle<Object> door = from == "御兽阁入口"         ? 御兽阁门口
                                : from == "展区入口"         ? 展区门口
                                : from == "桌面骑宠场景入口" ? 桌面骑宠路牌
                                                             : Handle<Object>();
    spawn_hero((door ? door : 默认位置)->position());
    角色状态::前往主城角色生成位置.clear();
  }
};
COMPONENT(生成角色多个位置, 默认位置, 御兽阁门口, 展区门口, 桌面骑宠路牌);

}  // namespace ink
