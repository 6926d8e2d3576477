/*
 * Gives each staff role its salary rule and links it to the GameState fields that count or mark
 * its people. The seven counted roles keep a head count, reached through headCount. The VP and the
 * advisor are single posts, reached through postFilled. salaryRange and salaryDraw price one
 * person of a role, and the single posts cost their fixed postSalary.
 */
#include "staff/roles.h"

#include <stdexcept>

#include "state/numbers.h"

namespace quarnel {

namespace {

// Same order as the enum's first seven values; isCounted agrees with this list by leaving out only
// VP and Advisor.
constexpr StaffRole kCounted[] = {StaffRole::Programmer, StaffRole::Artist,     StaffRole::SoundMaker,
                                  StaffRole::Marketer,   StaffRole::Accountant, StaffRole::Receptionist,
                                  StaffRole::Tester};

}  // namespace

std::span<const StaffRole> countedRoles() {
    return kCounted;
}

bool isCounted(StaffRole role) {
    return role != StaffRole::VP && role != StaffRole::Advisor;
}

SalaryRange salaryRange(StaffRole role) {
    switch (role) {
        case StaffRole::Programmer: return {50000, 50000};
        case StaffRole::Artist: return {30000, 40000};
        case StaffRole::SoundMaker: return {60000, 60000};
        case StaffRole::Marketer: return {50000, 70000};
        case StaffRole::Accountant: return {50000, 50000};
        case StaffRole::Receptionist: return {25000, 25000};
        case StaffRole::Tester: return {80000, 40000};
        case StaffRole::VP:
        // A single post has a span of zero, so salaryDraw gives its fixed salary whatever r is.
        case StaffRole::Advisor: return {postSalary(role), 0};
    }
    // Reached only for a value outside the enum's named roles.
    return {0, 0};
}

double salaryDraw(StaffRole role, double r) {
    const SalaryRange range = salaryRange(role);
    // For an artist with r = 0.5: 30000 + Int(10000 × 0.5) = 35000.
    return range.base + intFloor(range.span * r);
}

double postSalary(StaffRole role) {
    if (role == StaffRole::VP) return 150000;
    if (role == StaffRole::Advisor) return 50000;
    return 0;
}

int& headCount(GameState& state, StaffRole role) {
    switch (role) {
        case StaffRole::Programmer: return state.programmers;
        case StaffRole::Artist: return state.artists;
        case StaffRole::SoundMaker: return state.soundMakers;
        case StaffRole::Marketer: return state.marketers;
        case StaffRole::Accountant: return state.accountants;
        case StaffRole::Receptionist: return state.receptionists;
        case StaffRole::Tester: return state.testers;
        case StaffRole::VP:
        case StaffRole::Advisor: break;
    }
    // The VP and the advisor are single posts: ask postFilled() about them.
    throw std::logic_error("headCount asked about a single post");
}

int headCount(const GameState& state, StaffRole role) {
    return headCount(const_cast<GameState&>(state), role);
}

bool& postFilled(GameState& state, StaffRole role) {
    // The VP picks hasVP; every other role given here picks hasAdvisor.
    return role == StaffRole::VP ? state.hasVP : state.hasAdvisor;
}

bool postFilled(const GameState& state, StaffRole role) {
    return role == StaffRole::VP ? state.hasVP : state.hasAdvisor;
}

}  // namespace quarnel
