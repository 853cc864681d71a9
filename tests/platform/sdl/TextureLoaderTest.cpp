#include "platform/sdl/TextureLoader.h"
#include "engine/base/Tasks.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {
using eng::sdl::TextureLoader;
namespace fs = std::filesystem;

const fs::path kAtlas = fs::path(KESTROVA_SOURCE_DIR) / "assets/SpriteAtlases/Global/G_SpriteAtlas_01.png";
const fs::path kMissing = fs::path(KESTROVA_SOURCE_DIR) / "assets/SpriteAtlases/Global/none.png";

bool WaitForReady(const TextureLoader& loader, std::size_t count) {
    for (int i = 0; i < 500 && loader.readyCount() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return loader.readyCount() == count;
}

TEST(TextureLoaderTest, ARequestedImageIsDecodedAheadAndTakenOnce) {
    TextureLoader loader;
    loader.Request(1, kAtlas);
    loader.Request(1, kAtlas); // asked twice, decoded once
    ASSERT_TRUE(WaitForReady(loader, 1));
    SDL_Surface* image = loader.Take(1, kAtlas);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 1024);
    EXPECT_EQ(image->h, 1024);
    SDL_FreeSurface(image);
    EXPECT_EQ(loader.readyCount(), 0u);
    // Taken again (a renderer made anew), it is read again.
    image = loader.Take(1, kAtlas);
    ASSERT_TRUE(image);
    SDL_FreeSurface(image);
}

TEST(TextureLoaderTest, UnaskedOrUnreadableImagesAreReadAtTheTake) {
    TextureLoader loader;
    SDL_Surface* image = loader.Take(7, kAtlas); // never requested: read here
    ASSERT_TRUE(image);
    SDL_FreeSurface(image);
    loader.Request(8, kMissing);
    ASSERT_TRUE(WaitForReady(loader, 1));
    EXPECT_EQ(loader.Take(8, kMissing), nullptr);
    EXPECT_EQ(loader.Take(9, kMissing), nullptr);
}

TEST(TextureLoaderTest, ATakeRightAfterTheRequestGetsTheImageWhateverTheJobDid) {
    // The job may not have started, be reading, or be done: the take gets the image.
    for (std::uint32_t id = 1; id <= 20; ++id) {
        TextureLoader loader;
        loader.Request(100, kAtlas);
        loader.Request(id, kAtlas);
        SDL_Surface* image = loader.Take(id, kAtlas);
        ASSERT_TRUE(image) << id;
        EXPECT_EQ(image->w, 1024);
        SDL_FreeSurface(image);
    } // and the loader goes with an image untaken or still being read
}

TEST(TextureLoaderTest, WithoutThreadsNothingIsReadAhead) {
    eng::QueuedTaskRunner queued; // a browser's runner
    eng::TaskRunner::SetCurrent(&queued);
    {
        TextureLoader loader;
        loader.Request(1, kAtlas);
        EXPECT_TRUE(queued.idle()); // no job handed to the frame's queue
        SDL_Surface* image = loader.Take(1, kAtlas);
        ASSERT_TRUE(image);
        SDL_FreeSurface(image);
    }
    eng::TaskRunner::SetCurrent(nullptr);
}

} // namespace
