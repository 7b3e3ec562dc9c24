// As much of a standard MIDI file as looping it takes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

class Midi {
 public:
  explicit Midi(std::string bytes);

  /// The length of each track that has notes, in quavers.
  std::vector<long> voice_lengths() const;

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
  std::vector<long> voice_ends_;
  std::map<long, long> tempos_{{0, 500'000}};  ///< Microseconds to the crotchet, from each tick on.
};

}  // namespace bake
