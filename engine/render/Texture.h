// Pixels for the renderer. They are decoded and uploaded when first drawn, so a game that never draws needs no GL.
#pragma once

#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    // Cached by name, until a change of scene finds it unused: as the change begins, if it has been drawn, or else
    // once the old scene is freed. Null, and a content error, when the file is missing or is no picture. Damage behind
    // a sound header is reported when the texture is first drawn.
    static Texture* load(std::string_view file);
    // From now on, each picture file that is loaded starts decoding on a thread of its own, so that the first frame of
    // a new scene waits for its slowest picture and not for all of them in turn. For programs that draw.
    static void decodeAhead();

    // Of the pictures from files that have been handed to GL so far.
    struct Uploads {
        int count = 0;
        double ms = 0;  // Waiting for their pixels and handing them over.
    };
    static Uploads uploadsSoFar();
    // Hands pictures that have been decoded ahead to GL, as far as that many bytes of them, in whole rows, so that the
    // frame that first draws them need not. For the time after a frame. Needs the GL context. Gives back the bytes
    // that it handed over.
    static size_t handOverAhead(size_t bytes);
    // Whether a picture is still decoding, or decoded and not yet wholly handed to GL. Damaged ones are not.
    static bool isHandingOver();

    // An image without pixels gives a texture to draw into.
    explicit Texture(Image image);
    Texture(std::string_view file, int width, int height);
    Texture(const Texture&) = delete;
    ~Texture() override;

    int getWidth() const { return image_.width; }
    int getHeight() const { return image_.height; }

    // The texture's GL name, or 0 when it cannot be drawn.
    unsigned upload() {
        if (pending_) uploadNow();
        if (!patches_.empty()) writePatches();
        drawn_ = true;
        return name_;
    }
    bool wasDrawn() const { return drawn_; }
    // Whether no pixel lets anything through. Known once it is uploaded.
    bool isOpaque() const { return opaque_; }
    // The pixels that GL holds for the textures that exist, in bytes.
    static size_t uploadedBytes();

    // Replaces the pixels from (x, y) on, counted from the top left, by the time the texture is next drawn. Needs
    // the GL context.
    void write(int x, int y, Image patch);
    // After the GL context was lost: the texture is handed to GL again when it is next drawn. One from a file reads
    // the file again, one from pixels takes them again, and what was written into it is lost.
    void forgetUpload();

private:
    // Waits for the threads that are still decoding, or have decoded what nobody took, and ends them. The cache lives
    // on to the end of the process, but a thread that is never joined is a leak.
    static void joinDecoders();
    // On a thread of its own, from the file at `path`.
    void startDecoding(const std::string& path);
    void uploadNow();
    // Takes the pixels from the decoder's thread, or decodes them here when none was started. False when damaged.
    bool takeDecoded();
    // The same, with the damage reported.
    bool decodeFile();
    // Makes the GL texture, without its pixels. False when it cannot be drawn.
    bool allocate();
    // The next rows of pixels, as far as that many bytes but at least one row. Gives back the bytes that it took.
    size_t giveRows(size_t bytes);
    // Hands GL the patches written since it was last drawn, all at once: in software GL, changing a texture that
    // the frame has drawn from waits for that drawing, once for each change.
    void writePatches();

    struct Patch {
        int x, y;
        Image image;
    };
    std::vector<Patch> patches_;

    Image image_;                                 // Without the pixels of a file, once GL has them.
    std::string file_;                            // Where the pixels come from, unless they were given.
    std::future<std::optional<Image>> decoding_;  // The file's pixels, when they are decoded ahead.
    unsigned name_ = 0;
    int rowsGiven_ = 0;  // To GL, from the top.
    bool pending_ = true;
    bool opaque_ = false;
    bool drawn_ = false;
    uint64_t recreatedListener_ = 0;
};

}  // namespace engine
