// The sound controller: plays all music and effects. Every static operation does nothing while there is none.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/strings.h"

namespace ink {

/// An effect's row in the sound table. Call it to play it: `音效控制器::播放爆炸(0.3f)`.
class 音效 {
 public:
  explicit 音效(std::string_view clip, float volume = 1) : 音效(clip, volume, volume) {}
  音效(std::string_view clip, float quietest, float loudest);
  void operator()(float 倍数 = 1) const;

 private:
  std::string_view clip_;
  float quietest_, loudest_;
};

/// A piece of background music's row, called likewise: `音效控制器::播放首页()`.
class 乐曲 {
 public:
  explicit 乐曲(std::string_view clip, float volume = 1);
  void operator()(float 传入音量 = 1) const;

  Sound clip() const { return Sound::find(clip_); }
  float volume() const { return volume_; }

 private:
  std::string_view clip_;
  float volume_;
};

/// A row of the sound table: its clip, which the content must have, and the share of full volume it plays at.
struct SoundTableRow {
  std::string_view clip;
  float quietest = 1, loudest = 1;
};
const std::vector<SoundTableRow>& sound_table_rows();

class 音效控制器 : public Component {
 public:
  /// After the save controller, before the page manager.
  static constexpr int kStartPriority = -20;
  static inline Handle<音效控制器> 音乐的静态实例;

  static const 乐曲 播放首页, 播放开场动画, 播放背景音乐主城, 播放背景音乐_遭遇战, 播放背景音乐_驯兽师,
      播放背景音乐_驯兽师1, 播放背景音乐_亡灵, 播放背乐_刑天战斗状态1, 播放背乐_刑天战斗状态2, 播放背乐_炎龙1,
      播放背乐_炎龙;
  /// "战斗1" to "战斗5".
  static void 播放背景音乐_战斗(std::string_view 传入战斗序号);
  /// Fades the music out, then starts the last battle music again.
  static void 播放背景音乐_遭遇战结束恢复播放();
  static void 播放岩浆熔岩();
  static void 背景音乐静音();
  static void 背景音乐播放();
  static void 背景音乐2静音();

  static const 音效 播放吐舌头攻击, 播放手枪, 播放装弹, 播放枪_散弹枪, 播放剑鸣, 播放四环触发, 播放飞剑, 播放点击_错误,
      播放点击_正确, 播放倒计时, 播放爪子勾中物体, 播放粘液, 播放岩浆喷发, 播放咬, 播放入水声, 播放龙呼噜, 播放龙咆哮,
      播放水泡爆开, 播放打字, 播放刑天吼叫, 播放激光发射, 播放激光, 播放肉球, 播放跳起后落地, 播放挥舞大棒, 播放爆炸,
      播放剑冲刺, 播放砸地, 播放马蹄脚步声, 播放射箭, 播放多箭齐发, 播放卡皮巴拉攻击, 播放水泡, 播放机器人走路音效,
      播放获得物品音效, 播放跳起, 播放天王大笑, 播放琵琶扫音, 播放击中石头, 播放子弹_能量, 播放释放技能, 播放亡灵出场,
      播放亡灵扇扇子, 播放亡灵低吼, 播放亡灵叫声, 播放女生_攻击喊叫, 播放UI移动, 播放光魔法攻击, 播放大剑_攻击重击,
      播放玻璃破碎, 播放蓄力_剑, 播放钟声_长, 播放钟声_短, 播放鸡攻击, 播放跟随机器人子弹, 播放法术球击中, 播放风,
      播放弹反, 播放子弹, 播放喷火, 播放施放火焰, 播放获得资源音效, 播放箱子碎掉, 播放箱子碎掉大声, 播放坛子碎掉,
      播放微型机器人子弹, 播放拳头击中, 播放大剑_攻击1;
  static void 播放刀剑击中();
  static void 播放琵琶音();
  static void 播放音效(const Sound& clip, float volume);

  void 播放背景音乐(const Sound& clip, float 音量大小);
  void 播放背景音乐2(const Sound& clip, float 音量大小);
  /// The playing piece's share of the music source's volume, before `全局音量` and `音乐大小`; 0 while it is muted.
  float 背景音乐自身音量() const { return own_volume_; }

  float 音效大小 = 1;
  float 音乐大小 = 1;
  float 全局音量 = 1;
  std::vector<Sound> 刀剑击中列表;
  std::vector<Sound> 琵琶音列表;
  int 音效控制器池大小 = 10;
  float 最小播放间隔 = 0.1f;
  float 切换背景音乐时间 = 0.1f;

  Handle<SoundSource> 背景音乐控制器;
  Handle<SoundSource> 背景音乐2控制器;

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  SoundSource& 获取可用音效控制器();
  float start_loop(SoundSource& source, const Sound& clip, float volume) const;
  void scale_music(float share);

  std::vector<Handle<SoundSource>> 音效控制器池;
  size_t 当前音效控制器索引 = 0;
  StringMap<double> 音效最后播放时间;
  /// Before `全局音量` and `音乐大小`, which may change while the piece plays.
  float 记录背景音乐大小 = 0;
  float 记录背景音乐2大小 = 0;
  Sound 记录当前播放音效;
  float 记录当前播放音量大小 = 0;
  float 切换背景音乐大小 = 1;
  Countdown 切换背景音乐计时器;
  float own_volume_ = 0;
};

}  // namespace ink
