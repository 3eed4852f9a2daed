// The world-cup challenge.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Declares the world-cup requests, each with an optional reply as its last parameter. Results come
// back only through that reply, since every method returns void and the class holds no fields.
class WorldCupService : public BaseService {
public:
    using BaseService::BaseService;

    void open(Reply success = {});
    void xiangxi(const Value& tid, Reply success = {});
    void pkInfo(Reply success = {});
    void scoreGroup(Reply success = {});
    void treeMap(Reply success = {});
    void add(const Value& type, const Value& tid, Reply success = {});
    void guwu(Reply success = {});
    void startMyWorldCup(Reply success = {});
    void zhunPk(Reply success = {});
    void getGift(Reply success = {});
};

}  // namespace dugout
