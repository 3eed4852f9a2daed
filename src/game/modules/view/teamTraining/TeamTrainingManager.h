// The rules of the club's training field: how many periods of a property a card may take, what an early
// finish costs, what a period brings, the hand-over to the confirm dialog, the three batch operations of
// the field screen and the flag that badges the hub and the main face when a period ends elsewhere.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class TeamTrainingManager : public BaseManager {
public:
    using Card = std::shared_ptr<DataModules::TeamPlayer>;
    static constexpr int kSpots = 9;
    static constexpr int kStart = 1, kQuickFinish = 2;

    Card currentTeamPlayer;
    int currentId = 0;
    int operatingType = 0;
    bool isShowTrainingCompleted = false;

    // How the manager reaches the server.
    std::function<void(std::string_view serviceId, Value params)> send;

    // Registers for the ends of training periods; again after each session's teardown.
    void listen();
    // The teardown of a session has cleared the bus.
    void sessionEnded();

    // The property a spot trains (0 save, 1 interception, 2 pass, 3 shoot), or -1 when the spot has none.
    static int spotProperty(int spot);
    // Periods of property p the card may take: (maxGrade + 5 × breaks) × ratio / 100, halves up.
    static int trainingLimit(const DataModules::TeamPlayer& card, int property);
    static int timesOf(const DataModules::TeamPlayer& card, int property);
    // Coupons for finishing a period early: one for every started six minutes left.
    static int quickFinishPrice(double finishTime, std::int64_t now);
    // What one period adds to the property a spot trains.
    static int gainPreview(const DataModules::TeamPlayer& card);
    // Whether spot s is open at the club's grade.
    static bool spotOpen(int spot, int grade, int initPositionType);
    // Card ids as the batch requests take them: "[12,57]".
    static std::string idsText(const std::vector<Card>& cards);
    // A request's parameters: one or two keys.
    static Value param(std::string_view key, const Value& value, std::string_view key2 = {}, const Value& value2 = {});

    void startTraining(const Card& teamPlayer, int id);
    void quickFinishPrctice(const Card& teamPlayer);
    void akeyOver();
    void akeyGoOn();
    void akeyFastOver();

private:
    void onCompleted(const EventPayload&);
    std::vector<Card> onField() const;
    std::vector<Card> ended() const;
};

}  // namespace dugout
