/*
 * Builds the fixed frame of the combinations screen, a background and a bottom strip with two
 * buttons, around one panel that is given the rest. Both buttons share onButton(): each carries
 * the id of the view it leads to as its value, and that id goes on to closeBtnHandler().
 */
#include "game/modules/view/lineup/combination/LineGrropView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/lineup/LineupArt.h"
#include "game/modules/view/lineup/combination/LineGrropPanle.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

LineGrropView::LineGrropView() : BaseView(UIType::LINEUP_GRROP) {
    addAtlas("lineupResource");
    addAtlas("lineGrrop");
    addAtlas("newCard");
    // The two drop-downs are drawn with the squad list's selector art.
    addAtlas("teamplyerlist");
    isDestroyAts = true;
}

void LineGrropView::initView() {
    UiFactory::creatImage(this, 0, 0, LineupArt::texture("circuitBg"));
    // The strip runs from 548 to 640, the foot of the 640-high background area, and the buttons
    // stand on it.
    UiFactory::creatQuad(this, 0, 548, 1136, 92, 0.75, 0x081326);
    panel_ = LineGrropPanle::create();
    addChild(panel_);
    panel_->init();
    auto back = UiFactory::creatButton(this, Core::leftEdge(24), 554, LineupArt::texture("funBtn_back"),
                                       ButtonL::Click(this, &LineGrropView::onButton), {}, Value(UIType::MAIN_FACE));
    back->setName("grrop.back");
    auto toLineup = UiFactory::creatButton(this, Core::rightEdge(846), 556, LineupArt::texture("lineGrropToLineup"),
                                           ButtonL::Click(this, &LineGrropView::onButton), {}, Value(UIType::LINEUP));
    toLineup->setName("grrop.lineup");
}

void LineGrropView::onButton(const Value& id) {
    closeBtnHandler(id.asInt());
}

void LineGrropView::close() {
    // No panel exists until initView() has run, so an earlier close skips it.
    if (panel_) panel_->dispose();
    BaseView::close();
}

}  // namespace dugout
