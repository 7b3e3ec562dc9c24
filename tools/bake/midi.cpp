/*
 * Walks the tracks of a MIDI file once, on construction, to collect tempo changes and the last
 * tick. The reading methods share `position_` and advance it, so their order must follow the
 * file's layout. Length and time are then worked out from what was collected, while the original
 * bytes are kept for adding a track.
 */
#include "midi.h"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::size_t kFormatByte = 9, kTrackCountByte = 11;
constexpr unsigned kProgramChange = 0xC0, kChannelPressure = 0xD0, kSystem = 0xF0, kMeta = 0xFF;
constexpr unsigned kSetTempo = 0x51;

}  // namespace

Midi::Midi(std::string bytes) : bytes_(std::move(bytes)), position_(kTrackCountByte - 1) {
  const unsigned tracks = read_fixed(2);
  // The header counts ticks to the crotchet, hence the half.
  ticks_per_quaver_ = read_fixed(2) / 2;
  if (ticks_per_quaver_ == 0) throw std::runtime_error("the MIDI file has no time division");
  for (unsigned i = 0; i < tracks; ++i) read_track();
}

unsigned Midi::read_fixed(int size) {
  unsigned value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes_.at(position_++));
  return value;
}

unsigned Midi::read_variable() {
  for (unsigned value = 0;;) {
    const unsigned byte = read_fixed(1);
    value = value << 7 | (byte & 0x7F);
    if (byte < 0x80) return value;
  }
}

void Midi::read_track() {
  position_ += 4;
  const std::size_t size = read_fixed(4), end = position_ + size;
  long tick = 0;
  for (unsigned status = 0; position_ < end;) {
    tick += read_variable();
    // A byte below 0x80 here is already data: the event reuses the status before it.
    if (bytes_.at(position_) & 0x80) status = read_fixed(1);
    const unsigned kind = status & 0xF0;
    if (kind != kSystem) {
      position_ += kind == kProgramChange || kind == kChannelPressure ? 1 : 2;
      continue;
    }
    // Only meta events have a type byte, so for other system events the `&&` must stop before
    // reading one.
    const bool is_tempo = status == kMeta && read_fixed(1) == kSetTempo;
    const unsigned length = read_variable();
    if (is_tempo) {
      tempos_[tick] = read_fixed(int(length));
    } else {
      position_ += length;
    }
  }
  last_tick_ = std::max(last_tick_, tick);
}

long Midi::length() const {
  // abc2midi ends a track a few ticks after its last bar line.
  return (last_tick_ + ticks_per_quaver_ / 2) / ticks_per_quaver_;
}

double Midi::seconds_at(long quaver) const {
  double seconds = 0;
  long until = quaver * ticks_per_quaver_;
  // Runs backwards from the end; tempos set after it add nothing. With 240 ticks to the quaver and
  // 500,000 microseconds, 8 quavers give 1920 * 500,000 / 480,000,000 = 2 seconds.
  for (auto tempo = tempos_.rbegin(); tempo != tempos_.rend(); ++tempo) {
    const long from = std::min(tempo->first, until);
    seconds += double(until - from) * double(tempo->second) / (2e6 * double(ticks_per_quaver_));
    until = from;
  }
  return seconds;
}

std::string Midi::lengthened_to(long quaver) const {
  using namespace std::string_literals;
  // The 7 bytes are a four-byte delay, which holds ticks below 2^28, and the three-byte
  // end-of-track event.
  std::string file = bytes_ + "MTrk\0\0\0\7"s;
  // Format 0 allows just one track.
  file[kFormatByte] = 1;
  ++file[kTrackCountByte];
  const long tick = quaver * ticks_per_quaver_;
  for (const int shift : {21, 14, 7, 0}) file += char((tick >> shift & 0x7F) | (shift > 0 ? 0x80 : 0));
  return file + "\xFF\x2F\0"s;
}

}  // namespace bake
