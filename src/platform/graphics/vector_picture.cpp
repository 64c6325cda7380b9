/*
 * Renders SVG files to palette bitmaps with librsvg and cairo. One cache for the process hands out
 * the pictures, and each picture holds its parsed document and a map of bitmaps by size, filled on
 * demand under a mutex. To render, the document's frame is scaled onto a white 32-bit buffer,
 * which is then reduced to a palette.
 */
#include "platform/graphics/vector_picture.h"

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include "platform/graphics/owned.h"
#include "platform/graphics/true_color.h"
#include "platform/system/error.h"
#include "platform/system/file_cache.h"

namespace lumvaro {
namespace {

/// librsvg and the libraries under it keep types, tables and threads for the life of the process,
/// so they must stay when the module that brought them in is unloaded.
[[gnu::constructor]] void KeepRendererLoaded() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&rsvg_handle_new_from_data), &library) != 0) {
        // RTLD_NOLOAD brings in nothing new: the call only marks the library that is already
        // loaded as one to keep.
        dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

class VectorPicture::Document {
public:
    explicit Document(const std::string& path) : path_(path) {
        const std::string svg = ReadFile(path);
        if (!svg.empty()) {
            handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                    svg.size(), nullptr));
        }
        if (!handle_) throw FileError("use", path, "it is not a complete SVG picture");
        MeasureFrame();
    }

    Bitmap Render(int width, int height) const {
        constexpr std::uint32_t WhitePixel = 0xFFFFFFFF;
        // The leading `std::size_t` makes the whole product a `std::size_t`, where two ints could
        // overflow.
        std::vector<std::uint32_t> pixels(std::size_t{1} * width * height, WhitePixel);
        // Cairo draws straight into `pixels`, so the vector must outlive the surface and must not
        // be resized meanwhile.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, 4 * width));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
        // Each axis has its own factor: a frame of 200 by 100 drawn at 100 by 100 is scaled by 0.5
        // and 1.
        cairo_scale(cairo.get(), width / frame_.width, height / frame_.height);
        if (!rsvg_handle_render_document(handle_.get(), cairo.get(), &frame_, nullptr)) {
            throw FileError("draw", path_, "the picture cannot be rendered");
        }
        // Cairo may hold drawing back until the flush, so the pixels are read only after it.
        cairo_surface_flush(surface.get());
        return ReduceColors(pixels, width, height);
    }

private:
    /// Fitted into a frame of its own proportions, the picture has no margins, and the frame can
    /// then be stretched at will.
    void MeasureFrame() {
        gboolean has_view_box = FALSE;
        rsvg_handle_get_intrinsic_dimensions(handle_.get(), nullptr, nullptr, nullptr, nullptr,
                                             &has_view_box, &frame_);
        if (!has_view_box) {
            rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &frame_.width, &frame_.height);
        }
        // Put this way round, the test refuses a NaN as well.
        if (!(frame_.width > 0 && frame_.height > 0)) {
            throw FileError("use", path_, "the picture has neither a size nor a viewBox");
        }
        // A viewBox can start anywhere, but the area drawn into has to start at the corner of the
        // surface.
        frame_.x = frame_.y = 0;
    }

    std::string path_;
    Owned<RsvgHandle, g_object_unref> handle_;
    RsvgRectangle frame_{};
};

std::shared_ptr<const VectorPicture> VectorPicture::Load(const std::string& path) {
    static FileCache<VectorPicture> cache;
    return cache.Get(path, [](const std::string& file) {
        // `std::make_shared` could not reach the private constructor.
        return std::shared_ptr<VectorPicture>(new VectorPicture(file));
    });
}

VectorPicture::VectorPicture(const std::string& path)
    : document_(std::make_unique<Document>(path)) {}

// Defined here because `std::unique_ptr` needs the complete `Document` to delete it.
VectorPicture::~VectorPicture() = default;

const Bitmap& VectorPicture::Rendered(int width, int height) const {
    const std::pair size(width, height);
    // Held during the rendering too, so threads that ask for the same new size get one rendering
    // between them.
    const std::lock_guard lock(mutex_);
    if (!rendered_.contains(size)) rendered_.emplace(size, document_->Render(width, height));
    // A map does not move its elements, so the reference survives later insertions.
    return rendered_.at(size);
}

} // namespace lumvaro
