// Decodes a baked sheet a few rows at a time, so that it is never in memory twice. For engine/render only.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "engine/render/texture.h"

struct png_struct_def;
struct png_info_def;

namespace ink {

class SheetReader {
 public:
  explicit SheetReader(const Texture& sheet);
  ~SheetReader();
  SheetReader(const SheetReader&) = delete;
  SheetReader& operator=(const SheetReader&) = delete;

  /// Fills `band` with the next whole rows. False when the file is at fault.
  bool read(std::span<Pixel> band);
  const std::string& fault() const { return fault_; }

 private:
  void read_header();

  const Texture& sheet_;
  std::unique_ptr<FILE, int (*)(FILE*)> file_;
  std::string fault_;
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
};

}  // namespace ink
