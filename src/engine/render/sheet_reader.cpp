#include "engine/render/sheet_reader.h"

#include <png.h>

namespace ink {
namespace {

void note_fault(png_structp png, const char* message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

}  // namespace

SheetReader::SheetReader(const Texture& sheet)
    : sheet_(sheet),
      file_(std::fopen(sheet.file().c_str(), "rbe"), std::fclose),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault_, note_fault, nullptr)) {}

SheetReader::~SheetReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

// A fault jumps back to the setjmp, so nothing in these two may have a destructor.
bool SheetReader::read(std::span<Pixel> band) {
  if (setjmp(png_jmpbuf(png_))) return false;
  if (!info_) {
    read_header();
    // A band of the sheet passes over the rows above it, read into its first row, which the rows of its own replace.
    for (int row = 0; row < sheet_.first_row() && !band.empty(); ++row) png_read_row(png_, &band[0].r, nullptr);
  }
  for (size_t row = 0; row < band.size(); row += sheet_.width()) png_read_row(png_, &band[row].r, nullptr);
  return true;
}

void SheetReader::read_header() {
  if (!file_) png_error(png_, "it cannot be opened");
  png_init_io(png_, file_.get());
  // Every chunk has a checksum of its own.
  png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  info_ = png_create_info_struct(png_);
  png_read_info(png_, info_);
  if (png_get_rowbytes(png_, info_) != sheet_.width() * sizeof(Pixel) ||
      static_cast<int>(png_get_image_height(png_, info_)) != sheet_.file_height() ||
      sheet_.first_row() + sheet_.height() > sheet_.file_height()) {
    png_error(png_, "its size is not that in its index");
  }
}

}  // namespace ink
