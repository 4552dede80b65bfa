/*
 * Hands out one meter, made at first use, which looks Status up anew in each call and so keeps no
 * reference.
 */
#include "app/launch/launch_status.h"

#include "app/core/services/status.h"
#include "app/launch/status.h"

namespace kage {
namespace {

class StatusMeter final : public StatusService {
public:
    void ShowStatus(bool show) override {
        if (const Ref<Status> status = Status::Instance()) status->ShowStatus(show);
    }
};

}  // namespace

StatusService& LaunchStatus() {
    static StatusMeter meter;
    return meter;
}

}  // namespace kage
