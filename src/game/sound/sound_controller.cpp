/*
 * Plays effects through a rotating pool of sources and music through two looping ones. Objects of
 * the two table classes add a row when they are constructed and, when called, hand their clip and
 * volume to the live controller. The first music source's last piece, unless it is the
 * encounter's, is remembered. Once a fade is started, on_frame lowers the music step by step and
 * then starts the remembered piece at its full share.
 */
#include "game/sound/sound_controller.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/manager.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr float kFadeStep = 0.1f;

// The static inside the function is constructed on first use, so constants in any source file can
// add their rows during start-up, whatever order those files are initialised in.
std::vector<SoundTableRow>& table_rows() {
  static std::vector<SoundTableRow> rows;
  return rows;
}

const 乐曲 kFirstBattle{"背景音乐_战斗1", 0.5f};
const 乐曲 kSecondBattle{"背景音乐_战斗2", 0.5f};
const 乐曲 kLaterBattles{"背景音乐_战斗3", 0.2f};
const 乐曲 kLava{"熔岩岩浆"};

const 乐曲* battle_music(std::string_view name) {
  if (name == "战斗1") return &kFirstBattle;
  if (name == "战斗2") return &kSecondBattle;
  return is_one_of(name, {"战斗3", "战斗4", "战斗5"}) ? &kLaterBattles : nullptr;
}

音效控制器* controller() { return 音效控制器::音乐的静态实例; }

void play_one_of(const std::vector<Sound>& clips, float quietest, float loudest) {
  if (clips.empty()) return;
  const Sound& clip = cosmetic_dice().pick(clips);
  音效控制器::播放音效(clip, cosmetic_dice().fraction(quietest, loudest));
}

}  // namespace

const std::vector<SoundTableRow>& sound_table_rows() { return table_rows(); }

音效::音效(std::string_view clip, float quietest, float loudest) : clip_(clip), quietest_(quietest), loudest_(loudest) {
  table_rows().push_back({clip, quietest, loudest});
}

void 音效::operator()(float 倍数) const {
  if (controller()) 音效控制器::播放音效(Sound::find(clip_), cosmetic_dice().fraction(quietest_, loudest_) * 倍数);
}

乐曲::乐曲(std::string_view clip, float volume) : clip_(clip), volume_(volume) {
  table_rows().push_back({clip, volume, volume});
}

void 乐曲::operator()(float 传入音量) const {
  if (controller()) controller()->播放背景音乐(clip(), volume_ * 传入音量);
}

void 音效控制器::on_create() {
  if (!become_the_instance(音乐的静态实例, *this)) return;
  背景音乐控制器 = object().add<SoundSource>();
  背景音乐2控制器 = object().add<SoundSource>();
  for (int i = 0; i < std::max(音效控制器池大小, 1); ++i) 音效控制器池.push_back(object().add<SoundSource>());
}

void 音效控制器::on_start() { 存储控制器::读取音量(); }

void 音效控制器::on_frame() {
  if (!切换背景音乐计时器.tick()) return;
  切换背景音乐大小 -= kFadeStep;
  scale_music(切换背景音乐大小);
  // Never upward: an ambient loop that was muted stays silent.
  背景音乐2控制器->set_volume(std::min(背景音乐2控制器->volume(), 切换背景音乐大小 * 记录背景音乐2大小));
  // The share falls from 1 by 0.1 a step, so with the default 0.1 s between steps a fade lasts
  // about a second. Once the share is below zero, the remembered piece starts instead of another
  // step.
  if (切换背景音乐大小 >= 0) return 切换背景音乐计时器.start(切换背景音乐时间);
  播放背景音乐(记录当前播放音效, 记录当前播放音量大小);
}

void 音效控制器::播放音效(const Sound& clip, float volume) {
  音效控制器* self = controller();
  if (!self || !clip) return;
  // The time is kept per clip name, and `first` lets a name not met before straight through. With
  // a gap of 0.1, a clip started at 2.00 is dropped at 2.05 and plays at 2.15. A dropped call
  // leaves the stored time alone, so steady requests cannot silence a clip for good.
  const auto [last_start, first] = self->音效最后播放时间.try_emplace(clip.name());
  if (!first && self->最小播放间隔 > static_cast<float>(game_time() - last_start->second)) return;
  last_start->second = game_time();

  SoundSource& source = self->获取可用音效控制器();
  source.stop();
  source.sound = clip;
  source.set_volume(self->音效大小 * volume * self->全局音量);
  source.play();
}

// Sources are handed out in turn, even one that is still playing: with ten, the eleventh effect
// cuts off the first if it still sounds. on_create makes at least one, so the modulo never divides
// by zero.
SoundSource& 音效控制器::获取可用音效控制器() {
  SoundSource& source = *音效控制器池[当前音效控制器索引];
  当前音效控制器索引 = (当前音效控制器索引 + 1) % 音效控制器池.size();
  return source;
}

void 音效控制器::播放刀剑击中() {
  if (controller()) play_one_of(controller()->刀剑击中列表, 0.5f, 0.8f);
}

void 音效控制器::播放琵琶音() {
  if (controller()) play_one_of(controller()->琵琶音列表, 0.8f, 1);
}

float 音效控制器::start_loop(SoundSource& source, const Sound& clip, float volume) const {
  source.stop();
  source.sound = clip;
  source.loop = true;
  source.set_volume(全局音量 * 音乐大小 * volume);
  source.play();
  return source.volume();
}

void 音效控制器::播放背景音乐(const Sound& clip, float 音量大小) {
  // A fade that was meant for the last piece would end by replacing this one.
  切换背景音乐计时器.stop();
  // An interrupted fade leaves a lower share behind, and the next fade must begin from full.
  切换背景音乐大小 = 1;
  start_loop(*背景音乐控制器, clip, 音量大小);
  记录背景音乐大小 = own_volume_ = 音量大小;
  // The encounter's piece gives way, once its fight is won, to whatever played before it: the town's in the tutorial.
  if (clip == 播放背景音乐_遭遇战.clip()) return;
  记录当前播放音效 = clip;
  记录当前播放音量大小 = 音量大小;
}

void 音效控制器::播放背景音乐2(const Sound& clip, float 音量大小) {
  // Unlike the first source's record, this one already includes `全局音量` and `音乐大小`, so the fade
  // multiplies it by the share alone.
  记录背景音乐2大小 = start_loop(*背景音乐2控制器, clip, 音量大小);
}

void 音效控制器::scale_music(float share) {
  own_volume_ = std::max(share, 0.0f) * 记录背景音乐大小;
  背景音乐控制器->set_volume(全局音量 * 音乐大小 * own_volume_);
}

void 音效控制器::播放背景音乐_战斗(std::string_view 传入战斗序号) {
  音效控制器* self = controller();
  if (!self) return;
  const 乐曲* piece = battle_music(传入战斗序号);
  if (piece) (*piece)();
  // An unknown name leaves the playing music as it is but empties the remembered piece.
  self->记录当前播放音效 = piece ? piece->clip() : Sound();
  self->记录当前播放音量大小 = piece ? piece->volume() : 0;
}

void 音效控制器::播放背景音乐_遭遇战结束恢复播放() {
  if (controller()) controller()->切换背景音乐计时器.start(controller()->切换背景音乐时间);
}

void 音效控制器::播放岩浆熔岩() {
  if (controller()) controller()->播放背景音乐2(kLava.clip(), kLava.volume());
}

void 音效控制器::背景音乐静音() {
  if (controller()) controller()->scale_music(0);
}

void 音效控制器::背景音乐播放() {
  if (controller()) controller()->scale_music(1);
}

void 音效控制器::背景音乐2静音() {
  if (controller()) controller()->背景音乐2控制器->set_volume(0);
}

COMPONENT(音效控制器, 音效大小, 音乐大小, 全局音量, 刀剑击中列表, 琵琶音列表, 音效控制器池大小, 最小播放间隔,
          切换背景音乐时间);

}  // namespace ink
