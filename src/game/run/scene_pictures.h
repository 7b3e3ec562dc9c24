// What a scene can show: its own pictures, and those of the level's enemies and of every pooled effect and pickup.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace ink {

class Texture;
struct ReadingBudget;

/// Tells the painter, as a scene is loaded, to decode all of it behind the loading cover.
void 预载场景图片(std::string_view 场景);
/// What can be read of the scene ahead of its load, behind the cover that hides the last one as it goes: steps taken in
/// order, as far as a frame's budget goes each time, so that no frame of the way in reads much. Each says whether it is
/// done; one that is not goes on where it stopped in the next frame.
std::vector<std::function<bool(ReadingBudget&)>> 预读场景图片(std::string_view 场景);
/// Whether the window's painter is still decoding what the scene expects, behind the loading cover.
bool 场景图片仍在解码();
/// A beast that the scene puts down once it has started, as the taming ground does: its pictures are decoded with the
/// scene's, behind the loading cover, provided that it is chosen before the scene's first frame, with the portrait that
/// the page announcing it shows once it is won.
void 预载神兽图片(std::string_view 模板);
/// The sheets of the hero at that place of `角色状态::角色列表`: her own, which her template names, and her HUD's
/// seals.
std::vector<const Texture*> 角色图片(int 序号);
/// Whether the window's painter is still decoding that hero's sheets behind the scenes, so that a frame that showed
/// her now would wait for the rest.
bool 角色图片仍在解码(int 序号);
/// An egg has hatched in the town, and the beast that the next one collected hatches is foreseen anew: its pictures
/// are decoded behind the scenes while she stands at the hatchery.
void 孵出神兽图片();
/// She touches the figure in the hub of the hero at that place, whom a confirm makes the one played there at once: that
/// hero's sheets are decoded behind the scenes until she leaves it.
void 走近角色人像(int 序号);
void 离开角色人像(int 序号);
/// The hero at that place is made in the scene in place of the one played: her sheets are kept at hand while the scene
/// lasts, and those of a hero changed to before her are let go of.
void 换上角色图片(int 序号);
/// The room's fight is over: what only its enemies could show makes room for what its rewards' pages show.
void 敌人图片不再显示();
/// One of the room's fights is over, and another is to come: what only its enemies show makes room while a reward's
/// page is to come, and is decoded again behind the scenes once none is.
void 敌人图片暂不显示();
/// The room's next fight has begun: what only its enemies show, if it made room, is decoded again behind the scenes
/// before they come, and what the pages still to come show waits until the fight is over.
void 敌人图片即将显示();

}  // namespace ink
