// The club's equipment for a session: the catalogue, the pieces no card wears (storage and making bags)
// and the pieces each card wears. It applies the server's equipment update lists, which are the only way
// the lists change, and sends the requests that wear, make, extend and merge.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "platform/data/Value.h"

namespace dugout {

class EquipManager : public BaseManager {
public:
    static constexpr int MAX_MAKEBAG_COUNT = 21;
    static constexpr int MAX_EQUIP_COUNT = 12;
    static constexpr int SPECIAL_SUPPLIER = 6;
    static constexpr int SPECIALMAKE = 11;  // the do-not-remind kind of the special make
    static constexpr int STORAGE_CELL_COUPONS = 50;
    static constexpr std::string_view UPDATE_EQUIP = "update_equip";
    static constexpr std::string_view UPDATE_BAG_EQUIPLIST = "equipManager_update_equipList";
    static constexpr std::string_view FLAY_EQUIP_ITEM = "flay_equip_item";

    using Piece = std::shared_ptr<UserEquipment>;
    using Pieces = std::vector<Piece>;
    using Reply = std::function<void(const Value& rsp)>;

    // How the manager reaches the player and the server; set by the dialogs and the connection.
    struct Ports {
        std::function<void(const std::string& text)> toast;
        std::function<void(PlayerManager::Offer offer)> alert;
        std::function<bool(int kind)> isMuted;
        std::function<void(std::string_view serviceId, Value params, Reply reply, Reply onError)> send;
        std::function<void(int cardId)> openWear;  // the wear screen for a card, with no view to return to
    };
    Ports ports;

    EquipManager();
    ~EquipManager() override;

    // The catalogue table's own map once the session loads; never copied, never emptied from here.
    const std::map<int, std::shared_ptr<Equipment>>* allEquipmentList = &empty_;
    Pieces userEquipmentList;
    std::map<int, Pieces> playerEquipmentList;  // card id -> what it wears

    // The records of the session load, filed by wearer; nothing is cleared first.
    void receiveLogin(const Value& list);
    // The server's whole unworn list replaces the held one; the push announces it.
    void replaceUnworn(const Value& list);
    void updateEquip(const Value& list);

    Pieces getMakeBagEquip() const;
    Pieces getBagEquip() const;
    const Pieces& getPlayerEquipsById(int id) const;
    bool judgeBagNull(int need, bool clew = true);
    bool getEquip() const { return !userEquipmentList.empty(); }

    void wearOrOffEquip(int id, const UserEquipment& cur, bool wear = true, Reply callBack = {});
    void makEquip(int id);
    void openGrid();
    void compositeAllEquip(Reply callback = {});
    int moveEquipToEquip(const UserEquipment& cur, const UserEquipment& target, Reply callBack = {});
    void composeExclusiveEquipment(int id, Reply success = {}, Reply errorCallback = {});

    // The experience a piece gives when another eats it: its own exp and its quality's entry.
    static int provideExp(const UserEquipment& piece);

    void destroy() override;

private:
    void toast(const std::string& text) const;
    void alert(PlayerManager::Offer offer) const;
    void request(std::string_view serviceId, Value params, Reply reply = {}, Reply onError = {}) const;
    void file(const Piece& piece);
    Piece take(Pieces& list, int id);

    static inline const std::map<int, std::shared_ptr<Equipment>> empty_;
    static inline const Pieces none_;
};

}  // namespace dugout
