// The beast fusion page: every five copies of an owned beast fuse into one of the beast it leads to.
#pragma once

#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Animator;
class Image;
class Text;

class 神兽合成页面 : public Page {
 public:
  static constexpr int kCopiesPerBatch = 5;

  /// The beasts offered as sources; those owned that lead somewhere get a cell.
  Bag<坐骑>* 坐骑背包 = nullptr;
  /// Whether the target is named, or shown as "???".
  Bag<坐骑>* 坐骑背包_已解锁 = nullptr;
  Handle<Object> 物品格子;
  Template 选择神兽合成按键;
  /// The source slot, which plays "放入" at each batch.
  Handle<Animator> 当前合成;
  Handle<Image> 当前合成图片, 当前合成品质框;
  Handle<Text> 当前合成品质文本, 当前神兽名称, 当前神兽数量;
  Handle<Image> 最终合成图片, 最终合成品质框;
  Handle<Text> 最终合成品质文本, 最终神兽名称, 最终神兽数量;
  /// Shown while nothing is put in.
  Handle<Object> 提示文字;

  /// Batches waiting for the fuse, and batches put in for the selected source.
  int 记录合成神兽数量 = 0;
  int 合成神兽数量 = 0;
  坐骑* 记录选中坐骑 = nullptr;
  /// The source of the pending fusion.
  坐骑* 记录选中合成坐骑 = nullptr;
  int 点击按键次数 = 0;

  /// Selects the source, or puts in another batch when it is selected already.
  void 点击选择神兽合成按键(坐骑& 神兽, Object& 按键);
  void 点击放入神兽按键();
  /// Asks, naming what goes in and what comes out; only the answer to fuse fuses them.
  void 点击合成按键();
  void 点击关闭神兽合成页面();
  /// Confirm does nothing here: the shoulders put in and fuse.
  void 点击确认按键() override {}

  /// What a source fuses into: none without a target, or with one whose template holds no beast.
  static 坐骑* 合成目标(const 坐骑& 神兽);

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 重置显示();
  void 刷新品质显示(const 坐骑& 目标);
  void 确认合成();
};

/// One source of that grid: its charm's icon and how many are owned.
class 选择神兽合成按键 : public Component {
 public:
  坐骑* 当前坐骑 = nullptr;
  Handle<Image> 图片;
  Handle<Text> 神兽数量;

  void 点击选择神兽按键();
  void 刷新显示();
};

}  // namespace ink
