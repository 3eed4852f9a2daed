// An image whose texture is fetched by URL (portraits, logos, item icons). It shows a transparent
// placeholder until the texture arrives, keeps a crop of whatever texture it holds, and holds one use of
// its URL's texture in the shared cache, so the texture is freed when its last image lets go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.h"

namespace dugout {

class ImageL : public Image {
public:
    // The crop comes as left, right, bottom, top, in fractions of the texture.
    static std::shared_ptr<ImageL> getInstance(const std::string& url = {}, double ax = 0, double bx = 1, double cy = 1,
                                               double ay = 0, bool touch = false);
    static void destroyImages();
    // Every image made by getInstance and not yet disposed.
    static std::vector<std::shared_ptr<ImageL>> images();

    explicit ImageL(std::shared_ptr<Texture> placeholder);

    const std::string& url() const { return url_; }
    void updateTextureByUrl(const std::string& path);
    // A picture that a platform account names (a player's portrait) is fetched only from a web address;
    // any other text, a path on the device among them, leaves the placeholder.
    void updateTextureByWebUrl(const std::string& url);
    void updateTexture(const std::shared_ptr<Texture>& t, bool clearLastTexture = false);
    void clear();
    // Shows every texture it is given at this size, whatever the texture's own; 0 by 0 returns to the
    // texture's size (after the crop).
    void setShownSize(double width, double height);
    // Lays every texture it is given in a box of this size whose top left is the image's place: one larger
    // than the box either way is drawn smaller, in its own proportions, to fit it; each is centred in it.
    // 0 by 0 returns to the texture's size at the image's place.
    void setFitBox(double width, double height);
    // Refused: a URL image takes its textures only through updateTexture.
    void setTexture(std::shared_ptr<Texture> texture);

protected:
    void onDispose() override;

private:
    friend class ImageLAssets;
    void dropUse();
    std::string url_;
    double cropW_ = 1, cropH_ = 1;
    double shownW_ = 0, shownH_ = 0;
    double fitW_ = 0, fitH_ = 0;
};

class ImageLAssets {
public:
    static void getTexture(ImageL& img);
    static void removeTextureUse(ImageL& imgL);
    static void GC();
    static void destroy();
    static int useCount(const std::string& url);
    static bool waiting(const std::string& url);
};

}  // namespace dugout
