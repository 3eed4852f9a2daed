/*
 * Plays a timeline effect from a decoded frame list, building its layers from pictures, texts and
 * the caller's own objects. create stores the request and start asks for the files; onFile keeps
 * what arrives, and done counts the answers down until play can add a layer and a ticker. Each
 * tick then runs showFrame, which poses the objects named in one frame. All endings, whether the
 * frames ran out, a file failed or the parent is gone, go through destroy, which clears everything
 * and runs the callback once. Until then the effect holds itself alive through self_.
 */
#include "game/effect/SWFeffect.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "game/uiComponent/ResourceFileLoader.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Log.h"
#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {
using Bytes = std::vector<std::uint8_t>;

// The file name's extension, lower case, without the dot: the kind of a file never depends on how many
// dots its folders hold.
std::string extensionOf(const std::string& url) {
    std::string file = url.substr(url.find_last_of("/\\") == std::string::npos ? 0 : url.find_last_of("/\\") + 1);
    auto dot = file.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ext = file.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The index between the first and the last underscore of a layer name.
std::size_t layerIndex(const std::string& name) {
    auto a = name.find('_');
    auto b = name.rfind('_');
    if (a == std::string::npos || a == b) return 0;
    try {
        // For "image_12_a" this reads "12". A negative number becomes 0, and so does text that is
        // no number or a value too large for stoi, through the catch below.
        return static_cast<std::size_t>(std::max(0, std::stoi(name.substr(a + 1, b - a - 1))));
    } catch (const std::exception&) {
        return 0;
    }
}

// Frame value lists may be shorter than the positions read from them; a missing entry takes the
// fallback.
double at(const Value::Array& v, std::size_t i, double fallback = 0) {
    return i < v.size() ? v[i].asNumber() : fallback;
}

// Drives the frames: one tick every period, on the frame loop.
class FrameTicker : public Object, public Animatable {
public:
    FrameTicker(double period, Callback<> tick) : period_(period), tick_(std::move(tick)) {}
    void advanceTime(double seconds) override {
        elapsed_ += seconds;
        // A slow frame makes up for lost ticks: with a period of 0.04 a step of 0.1 ticks twice
        // and carries 0.02 over. The small tolerance keeps rounding from delaying a tick that is
        // due. The disposed test is repeated because a tick can end the effect and dispose this
        // ticker.
        while (elapsed_ + 1e-9 >= period_ && !isDisposed()) {
            elapsed_ -= period_;
            tick_();
        }
    }

private:
    double period_;
    double elapsed_ = 0;
    Callback<> tick_;
};
}  // namespace

std::string SWFeffect::getName(const std::string& url) {
    std::string s = url;
    for (std::size_t p; (p = s.find("%20")) != std::string::npos;) s.replace(p, 3, " ");
    auto slash = s.find_last_of("/\\");
    std::string file = slash == std::string::npos ? s : s.substr(slash + 1);
    auto dot = file.rfind('.');
    // The name must have at least one character before its last dot and an extension of one to
    // four letters, digits or underscores. "ui/gold%20coin.png" gives "gold coin", while
    // "clip.binary" throws because its extension has six letters.
    bool ok = dot != std::string::npos && dot > 0 && file.size() - dot - 1 >= 1 && file.size() - dot - 1 <= 4;
    // Without a dot the index wraps round to 0, but ok is already false then and the loop does not
    // run.
    for (std::size_t i = dot + 1; ok && i < file.size(); ++i)
        ok = std::isalnum(static_cast<unsigned char>(file[i])) || file[i] == '_';
    if (!ok) throw std::invalid_argument("Could not extract name from String '" + url + "'");
    return file.substr(0, dot);
}

std::shared_ptr<SWFeffect> SWFeffect::create(const std::shared_ptr<DisplayObjectContainer>& parentSp,
                                             const std::string& dataUrl, std::vector<std::string> resourceUrlArr,
                                             double times, bool loader, std::vector<std::string> imgArr,
                                             std::vector<TextEntry> textArr, const Callback<>& callbak,
                                             std::vector<std::shared_ptr<DisplayObject>> sparr) {
    auto fx = std::make_shared<SWFeffect>();
    fx->parent_ = parentSp;
    fx->dataUrl_ = dataUrl;
    fx->resourceUrls_ = std::move(resourceUrlArr);
    fx->times_ = times;
    fx->loader_ = loader;
    fx->imgArr_ = std::move(imgArr);
    fx->textArr_ = std::move(textArr);
    fx->callback_ = callbak;
    fx->sparr_ = std::move(sparr);
    fx->self_ = fx;  // alive until it has called back
    fx->start();
    return fx;
}

void SWFeffect::start() {
    // The extra one is the frame data. Two pictures and three atlas files make 3 pending here and
    // 3 in the atlas count. Both counts are set before the first request, so no early answer can
    // make the effect look complete.
    pending_ = static_cast<int>(imgArr_.size()) + 1;
    if (loader_) pendingAtlas_ = static_cast<int>(resourceUrls_.size());
    for (const auto& url : imgArr_) requestFile(url, false);
    if (loader_)
        for (const auto& url : resourceUrls_) requestFile(url, true);
    requestFile(dataUrl_, false);
}

void SWFeffect::requestFile(const std::string& url, bool atlas) {
    ResourceFileLoader::load(
        url, Callback<const Bytes&>::bind(this, [this, url, atlas](const Bytes& b) { onFile(url, atlas, b); }),
        Callback<>::bind(this, [this, url] {
            // Reported as every missing resource is. Any file that cannot be had, a slot's picture (a
            // portrait) as well, ends the effect before it shows a frame; the callback still runs.
            log::missing("effect file", url);
            destroy();
        }));
}

void SWFeffect::onFile(const std::string& url, bool atlas, const Bytes& bytes) {
    // Files still on their way when the effect ended may answer afterwards; they are dropped.
    if (destroyed_) return;
    if (atlas) {
        // Kept as raw bytes, since a description and its picture can arrive in either order; they
        // are paired once the last atlas file is in.
        atlasFiles_[url] = bytes;
        return done(true);
    }
    std::string ext = extensionOf(url);
    if (ext == "binary") {
        // The frame data is a zlib stream holding an AMF3 array with one element per frame. An
        // unreadable or empty one ends the effect here, before play divides the duration by the
        // number of frames.
        auto inflated = zlib::inflate(bytes);
        auto decoded = inflated ? amf3::decode(inflated.value) : Result<Value>::failure(inflated.error);
        if (!decoded || !decoded.value.isArray() || decoded.value.elements().empty()) {
            log::warn("ui", "effect frames unreadable: {} ({})", url, decoded.error);
            return destroy();
        }
        frames_ = decoded.value.elements();
    } else {
        auto tex = Texture::fromBytes(bytes);
        std::string name;
        try {
            name = getName(url);
        } catch (const std::invalid_argument& e) {
            log::warn("ui", "{}", e.what());
            return destroy();
        }
        if (!tex) {
            log::warn("ui", "effect picture unreadable: {}", url);
            return destroy();
        }
        // Stored under the bare file name, the same key objectFor works out from the picture's
        // url.
        textures_[name] = tex;
    }
    done(false);
}

void SWFeffect::done(bool atlasFile) {
    if (atlasFile) {
        --pendingAtlas_;
        if (pendingAtlas_ == 0) {
            for (const auto& [url, bytes] : atlasFiles_) {
                auto dot = url.find('.');
                if (dot == std::string::npos || extensionOf(url) != "xml") continue;
                // "fx/gold.xml" looks for "fx/gold.png" and then "fx/gold.atf" among the files
                // received; a description with neither is skipped.
                std::string stem = url.substr(0, url.rfind('.'));
                auto picture = atlasFiles_.find(stem + ".png");
                if (picture == atlasFiles_.end()) picture = atlasFiles_.find(stem + ".atf");
                if (picture == atlasFiles_.end()) continue;
                auto tex = Texture::fromBytes(picture->second);
                std::string xml(bytes.begin(), bytes.end());
                if (tex)
                    if (auto a = TextureAtlas::parse(tex, xml)) atlases_[url] = a;
            }
        }
    } else {
        --pending_;
    }
    // Both counts have to reach zero, whichever group finishes last.
    if (pending_ > 0 || pendingAtlas_ > 0) return;
    // When an atlas file completes the set, the start is put off by a second; otherwise it is
    // immediate. The effect may end during that second, which is why play tests destroyed_ again.
    if (atlasFile)
        Juggler::main().delayCall(Callback<>(this, &SWFeffect::play), 1.0);
    else
        play();
}

std::shared_ptr<Texture> SWFeffect::findTexture(const std::string& name) const {
    // The effect's own pictures win over its atlases, and those over the shared assets, so a name
    // found in several places resolves in that order.
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (const auto& [url, atlas] : atlases_)
        if (auto t = atlas->texture(name)) return t;
    return AssetManager::main().findTexture(name);
}

void SWFeffect::play() {
    if (destroyed_) return;
    auto parent = parent_.lock();
    // The parent is held weakly and may have gone while the files loaded; the effect then ends
    // without showing, and its callback still runs.
    if (!parent) return destroy();
    layer_ = std::make_shared<Sprite>();
    parent->addChild(layer_);
    // times_ is the length of the whole run in seconds, not a repeat count: 2 s over 48 frames
    // gives a tick every 1/24 s.
    auto ticker = std::make_shared<FrameTicker>(times_ / static_cast<double>(frames_.size()),
                                                Callback<>(this, &SWFeffect::showFrame));
    ticker_ = ticker;
    Juggler::main().add(ticker);
}

std::shared_ptr<DisplayObject> SWFeffect::objectFor(const std::string& name, const Value::Array& values) {
    // One object serves a layer name for the whole run, so what it is built from is settled by the
    // first frame that yields it. A failed attempt is not stored and is tried again when the name
    // next appears.
    if (auto it = objects_.find(name); it != objects_.end()) return it->second;
    std::shared_ptr<DisplayObject> made;
    std::size_t index = layerIndex(name);
    // The name decides the kind, tested in the order image, text, sprite, and its index picks the
    // caller's entry: "image_1_a" takes imgArr_[1]. An index past the end makes nothing.
    if (name.find("image") != std::string::npos) {
        if (index < imgArr_.size()) {
            std::string key;
            try {
                key = getName(imgArr_[index]);
            } catch (const std::invalid_argument&) {
                return nullptr;
            }
            if (auto t = findTexture(key)) made = std::make_shared<Image>(t);
        }
    } else if (name.find("text") != std::string::npos) {
        if (index < textArr_.size()) {
            const Value& props = textArr_[index];
            // The frame supplies width, height, colour and font size from positions 7 to 10, with
            // defaults for a short list; the caller's entry then overrides the text and its style.
            auto tf = UiFactory::creatTextField(nullptr, 0, 0, at(values, 7, 100), at(values, 8, 30), "",
                                                static_cast<float>(at(values, 10, 20)),
                                                static_cast<std::uint32_t>(at(values, 9, 0xFFFFFF)));
            for (const auto& m : props.members()) {
                if (m.key == "text") tf->setText(m.value.asString());
                if (m.key == "color") tf->setColor(static_cast<std::uint32_t>(m.value.asInt64()));
                if (m.key == "size") tf->setFontSize(static_cast<float>(m.value.asNumber()));
                if (m.key == "bold") tf->setBold(m.value.asBool());
            }
            tf->setAutoScale(true);
            made = tf;
        }
    } else if (name.find("sprite") != std::string::npos) {
        if (index < sparr_.size()) made = sparr_[index];
    } else {
        // A plain layer may name its texture at position 7; without one the layer's own name is
        // looked up.
        std::string tex = values.size() > 7 ? values[7].asString() : std::string();
        if (auto t = findTexture(tex.empty() ? name : tex)) made = std::make_shared<Image>(t);
    }
    if (made) objects_[name] = made;
    return made;
}

void SWFeffect::showFrame() {
    if (destroyed_) return;
    // The end comes one tick after the last frame was posed, so that frame stays up for a full
    // period like the others.
    if (next_ >= static_cast<int>(frames_.size())) return destroy();
    // Everything is hidden first and the layers in this frame are shown again below. A layer
    // absent for some frames keeps its object and can return.
    for (auto& [name, obj] : objects_) obj->setVisible(false);
    const Value& frame = frames_[static_cast<std::size_t>(next_)];
    for (const auto& m : frame.members()) {
        const Value::Array& v = m.value.elements();
        auto obj = objectFor(m.key, v);
        if (!obj) continue;
        obj->setPosition(at(v, 0), at(v, 1));
        // Tested in the same order as in objectFor, so a name containing both "image" and "text"
        // is treated as an image in both places.
        bool image = m.key.find("image") != std::string::npos;
        bool text = !image && m.key.find("text") != std::string::npos;
        bool sprite = !image && !text && m.key.find("sprite") != std::string::npos;
        if (image) {
            // Picture slots get an absolute size, so a picture of any resolution fills its slot;
            // without one in the data the present size stays.
            obj->setWidth(at(v, 7, obj->width()));
            obj->setHeight(at(v, 8, obj->height()));
        } else if (text || sprite) {
            obj->setScaleX(at(v, 2, 1));
            obj->setScaleY(at(v, 3, 1));
        } else if (at(v, 8) != 0 && at(v, 9) != 0) {
            // Plain layers use a size when both sides are given and not zero, and otherwise fall
            // back to the scale at positions 2 and 3.
            obj->setWidth(at(v, 8));
            obj->setHeight(at(v, 9));
        } else {
            obj->setScaleX(at(v, 2, 1));
            obj->setScaleY(at(v, 3, 1));
        }
        // The data holds degrees and the object takes radians: 90 becomes about 1.571.
        obj->setRotation(at(v, 4) * M_PI / 180);
        obj->setAlpha(at(v, 5, 1));
        obj->setVisible(true);
        int depth = static_cast<int>(at(v, 6));
        // Adding allows an index equal to the child count, while moving an existing child allows
        // one less. With three children a depth of 5 becomes 3 for a new object and 2 for one
        // already in the layer.
        if (depth > layer_->numChildren()) depth = layer_->numChildren();
        if (obj->rawParent() == layer_.get())
            layer_->setChildIndex(obj.get(), std::min(depth, layer_->numChildren() - 1));
        else
            layer_->addChildAt(obj, depth);
    }
    ++next_;
}

void SWFeffect::destroy() {
    if (destroyed_) return;
    // Set before anything is taken down, so a call that comes back in here returns at once.
    destroyed_ = true;
    // self_ may be the last owner; this local keeps the effect alive to the end of the function.
    auto keep = std::move(self_);
    if (ticker_) ticker_->dispose();
    ticker_.reset();
    if (layer_) {
        layer_->removeChildren(0, -1, true);
        layer_->removeFromParent(true);
    }
    for (auto& s : sparr_)
        if (s) s->removeFromParent(true);
    objects_.clear();
    textures_.clear();
    atlases_.clear();
    atlasFiles_.clear();
    // Moved out so that it runs last, when the effect is already empty: the callback may start
    // another effect without meeting leftovers of this one.
    auto cb = std::move(callback_);
    callback_.reset();
    imgArr_.clear();
    textArr_.clear();
    sparr_.clear();
    if (cb) cb();
}

}  // namespace dugout
