// As much of a standard MIDI file as looping it takes.
#pragma once

#include <map>
#include <string>

namespace bake {

class Midi {
 public:
  explicit Midi(std::string bytes);

  /// In quavers.
  long length() const;

  double seconds_at(long quaver) const;

  /// The file with one more track, silent, that ends at `quaver`: a synthesiser stops with the last track.
  std::string lengthened_to(long quaver) const;

 private:
  unsigned read_fixed(int size);
  unsigned read_variable();
  void read_track();

  std::string bytes_;
  std::size_t position_ = 0;
  long ticks_per_quaver_ = 0;
  long last_tick_ = 0;
  std::map<long, long> tempos_{{0, 500'000}};  ///< Microseconds to the crotchet, from each tick on.
};

}  // namespace bake
