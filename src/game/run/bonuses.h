// What the hero's talents and blessings pass on to mounts, skills, shops and drops. All of it is static:
// `天赋祝福加成::祝福攻击力加成`.
#pragma once

namespace ink {

struct 天赋祝福加成 {
  static inline float 天赋增加骑宠生命值 = 0;
  static inline float 天赋增加骑宠攻击力 = 0;
  static inline float 天赋增加技能攻击力 = 0;
  static inline float 天赋商店会员折扣 = 0;
  static inline float 天赋额外掉落灵性概率 = 0;
  static inline bool 是否拥有天赋复活 = false;
  static inline int 祝福生命值加成 = 0;
  static inline int 祝福速度加成 = 0;
  static inline int 祝福攻击力加成 = 0;
  static inline int 祝福暴击率加成 = 0;
  static inline int 祝福护甲穿透加成 = 0;
  static inline bool 记录是否装备祝福掠夺之力 = false;
  static inline int 饕餮击杀敌人数量 = 0;
  static inline int 饕餮被动增加神兽攻击力 = 0;
};

}  // namespace ink
