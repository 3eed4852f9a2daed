// The creators every screen builds its layout with: each makes one display object, gives it the house
// look (white "SimHei" text, left aligned; bold size-32 button labels; untouchable labels and images),
// places it and appends it to the parent when one is given.
#pragma once

#include <memory>
#include <string>

#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {

class ButtonL;
class TextButtonL;
class StatusButtonL;
class BarL;
class Scale3BarL;

using ParentPtr = DisplayObjectContainer*;

class UiFactory {
public:
    // The id a button gets when the screen gives none (-1).
    static const Value& noId();
    static HAlign hAlignOf(std::string_view align);
    static VAlign vAlignOf(std::string_view align);
    // The texture of that name in the shared asset manager, or null.
    static std::shared_ptr<Texture> texture(std::string_view name);

    static std::shared_ptr<TextField> creatTextField(ParentPtr parent, double x, double y, double width, double height,
                                                     const std::string& text, float size,
                                                     std::uint32_t color = 0xFFFFFF, bool bold = false,
                                                     std::string_view align = "left",
                                                     const std::string& font = "SimHei");
    // The line that says why a list, a row or a panel stands empty: muted, centred in the box given, shrunk
    // to fit it on one line. Named "emptyLine".
    static std::shared_ptr<TextField> creatEmptyLine(ParentPtr parent, double x, double y, double width, double height,
                                                     const std::string& text, float size = 26);
    // A centred text that takes two lines or more is broken where its lines come out alike, not with a word or
    // two left alone under a full line: the box, `width` wide at `x`, narrows about its middle to the least
    // width that keeps the count of lines. A text that fits keeps the whole box.
    static void balanceLines(TextField& line, double x, double width);
    static std::shared_ptr<TextButtonL> creatTextBtn(Callback<int> click, ParentPtr parent, double x, double y,
                                                     double width, double height, const std::string& text, float size,
                                                     std::uint32_t color = 0xFFFFFF, bool bold = true,
                                                     std::string_view align = "left", int id = -1,
                                                     const std::string& font = "SimHei");
    static std::shared_ptr<TextInput> creatTextInput(ParentPtr parent, double x, double y, double width, double height,
                                                     float size, std::uint32_t color = 0xFFFFFF);
    static std::shared_ptr<ButtonL> creatButton(ParentPtr parent, double x, double y, std::shared_ptr<Texture> texture,
                                                Callback<const Value&> click, const std::string& text = {},
                                                const Value& id = noId(), std::uint32_t color = 0xFFFFFF,
                                                float size = 32, bool bold = true, const std::string& font = "SimHei");
    static std::shared_ptr<StatusButtonL> creatStatusButton(ParentPtr parent, double x, double y,
                                                            std::shared_ptr<Texture> normal,
                                                            std::shared_ptr<Texture> selected, Callback<int> callback,
                                                            const std::string& text = {}, int id = -1,
                                                            std::uint32_t color = 0xFFFFFF);
    // Where a stretchable button writes its label, measured from the middle of its picture. The default lift
    // suits the deep buttons (buttonImg1, 2, 3 and 6), whose face stands well above a heavy lip; a flat
    // button's face sits only a little above the picture's middle, over a thin lip.
    static constexpr double kDeepLabelLift = -10, kFlatLabelLift = -2;
    // A null texture builds on "buttonImg3"; a name is looked up first.
    static std::shared_ptr<Scale3ButtonL> creatScale3Button(ParentPtr parent, double x, double y,
                                                            std::shared_ptr<Texture> texture, Callback<int> click,
                                                            double width, const std::string& text = {}, int id = -1,
                                                            std::uint32_t color = 0xFFFFFF,
                                                            double textOffy = kDeepLabelLift, float textSize = 32,
                                                            double height = -1);
    static std::shared_ptr<Scale3ButtonL> creatScale3Button(ParentPtr parent, double x, double y,
                                                            std::string_view textureName, Callback<int> click,
                                                            double width, const std::string& text = {}, int id = -1,
                                                            std::uint32_t color = 0xFFFFFF,
                                                            double textOffy = kDeepLabelLift, float textSize = 32,
                                                            double height = -1);
    static std::shared_ptr<Image> creatImage(ParentPtr parent, double x, double y, std::shared_ptr<Texture> texture,
                                             bool touchable = false, double width = -1, double height = -1,
                                             double alpha = 1);
    static std::shared_ptr<Scale3Image> creatScale3Image(std::shared_ptr<Texture> texture, double first, double middle,
                                                         std::string_view direction = "horizontal");
    static std::shared_ptr<Scale9Image> creatScale9Image(std::shared_ptr<Texture> texture, double x, double y,
                                                         double width, double height);
    static std::shared_ptr<Quad> creatQuad(ParentPtr parent, double x, double y, double width, double height,
                                           double alpha, std::uint32_t color, bool touchable = false);
    static std::shared_ptr<BarL> creatBar(ParentPtr parent, double x, double y, std::string_view bg,
                                          std::string_view bar, double width, double barX, double barY);
    static std::shared_ptr<Scale3BarL> creatScale3Bar(ParentPtr parent, double x, double y, std::string_view bg,
                                                      std::string_view bar, double width, double barX, double barY,
                                                      double first = 10, double middle = 10, bool showText = false);
    // The older dialog background, centred on the design stage.
    static std::shared_ptr<Sprite> creatViewBg1(DisplayObjectContainer& parent, double width = 940,
                                                double height = 540);
    // The standard dialog background, centred on the design stage; content goes in its unpivoted space.
    static std::shared_ptr<Sprite> creatNewViewBg1(DisplayObjectContainer& parent, double width = 1040,
                                                   double height = 660);
};

}  // namespace dugout
