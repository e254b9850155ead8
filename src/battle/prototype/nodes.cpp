/*
 * Passes one Process call from the root down to a leaf, and turns the leaf's status into that of
 * each node on the way back up. Running keeps a node's place through `currentIndex`, so that the
 * next call resumes there. The priority selectors instead start again from the top of a cached
 * order.
 */
#include "battle/prototype/nodes.hpp"

#include <fmt/format.h>

#include "engine/core/enum_name.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/common/my_extension.hpp"

namespace Pathfinding::BehaviorTree {
namespace {

void LogInBlue(std::string_view text) {
    engine::LogInfo(torvane::MyExtension::AddColor(text, "blue"));
}

/// The inverter and the repeat node say the same.
void AddOnlyChild(std::vector<std::unique_ptr<Node>>& children, std::unique_ptr<Node> child) {
    // A refused child is destroyed on return, since `child` owns it.
    if (!children.empty()) return engine::LogError("InverterNode Ö»ÄÜ°üº¬Ò»¸ö½Úµã");
    children.push_back(std::move(child));
}

}  // namespace

Status Node::Process() {
    return CurrentChild() ? CurrentChild()->Process() : Status::Failure;
}

// Virtual all the way down, so it also reaches cached orders and the leaves' strategies.
void Node::Reset() {
    currentIndex = 0;
    for (const auto& child : Children) child->Reset();
}

void Node::Print(Status status) const {
    LogInBlue(fmt::format("{}### CurrentNode: {}  Status is {}", Name, CurrentChildName(), engine::EnumName(status)));
}

// Children that succeed follow one another within a single call. Running leaves the index alone,
// while a failure or the end rewinds it to 0. Without children it succeeds.
Status SequenceNode::Process() {
    Status status = Status::Success;
    for (; CurrentChild(); ++currentIndex) {
        status = Node::Process();
        if (status == Status::Running) return status;
        if (status == Status::Failure) break;
        Print(status);
    }
    Reset();
    return status;
}

Status SelectorNode::Process() {
    if (!CurrentChild()) {
        Reset();
        return Status::Failure;
    }
    const Status status = Node::Process();
    if (status != Status::Failure) return status;
    Print(status);
    // Even the last failure is reported as Running, and the next call rewinds and fails. Two
    // failing children thus give Running, Running, Failure.
    ++currentIndex;
    return Status::Running;
}

Status PrioritySelector::Process() {
    for (Node* child : SortedChildren()) {
        const Status status = child->Process();
        if (status == Status::Success) Print(status);
        // A Running child ends the search too. Children below it aren't reset, so an interrupted
        // one keeps its place.
        if (status != Status::Failure) return status;
    }
    return Status::Failure;
}

void PrioritySelector::Reset() {
    SelectorNode::Reset();
    sortedChildren.clear();
}

const std::vector<Node*>& PrioritySelector::SortedChildren() {
    // Empty means not sorted yet. A child added after the sort is left out until Reset clears the
    // list, which mustn't happen while Process is walking it.
    if (sortedChildren.empty()) sortedChildren = SortChildren();
    return sortedChildren;
}

std::vector<Node*> PrioritySelector::SortChildren() {
    std::vector<Node*> sorted = ChildrenAsListed();
    // Highest first, and equals keep their listed order: 3, 60, 50 becomes 60, 50, 3.
    std::ranges::stable_sort(sorted, std::greater(), &Node::Priority);
    return sorted;
}

std::vector<Node*> PrioritySelector::ChildrenAsListed() const {
    const auto pointers = std::views::transform(Children, &std::unique_ptr<Node>::get);
    return {pointers.begin(), pointers.end()};
}

std::optional<engine::RandomGenerator> RandomSelector::s_random;
const bool RandomSelector::s_randomResets = engine::ResetsWithGlobals(s_random);

// Shuffles `Children` itself, so the next draw starts from this order. Priorities are logged but
// play no part. With three children, places 2 and 1 are drawn, and place 0 gets the one left over.
std::vector<Node*> RandomSelector::SortChildren() {
    if (!s_random) s_random.emplace(engine::Random().Next());
    // From the back: each place in turn gets one of the children that are still before it.
    for (std::size_t n = Children.size(); n >= 2; --n) {
        const auto drawn = static_cast<std::size_t>(s_random->Range(0, static_cast<int>(n)));
        std::swap(Children[drawn], Children[n - 1]);
    }
    for (const auto& child : Children) {
        engine::LogInfo(fmt::format("Child Name: {} Priority : {}", child->Name, child->Priority));
    }
    return ChildrenAsListed();
}

void UntilFail::AddChild(std::unique_ptr<Node> child) {
    AddOnlyChild(Children, std::move(child));
}

void InverterNode::AddChild(std::unique_ptr<Node> child) {
    AddOnlyChild(Children, std::move(child));
}

Status UntilFail::Process() {
    // Success also comes out as Running, so the child is run again in the next call. Without a
    // child it fails at once.
    if (Node::Process() != Status::Failure) return Status::Running;
    Reset();
    return Status::Failure;
}

// Without a child it succeeds, because Node::Process fails.
Status InverterNode::Process() {
    switch (Node::Process()) {
        case Status::Success: return Status::Failure;
        case Status::Failure: return Status::Success;
        default: return Status::Running;
    }
}

Status BehaviorTree::Process() {
    if (allDone) return Status::Success;
    for (; CurrentChild(); ++currentIndex) {
        // A failure leaves the index where it is, so the same child is tried again in the next
        // call.
        if (const Status status = Node::Process(); status != Status::Success) return status;
    }
    // Reset rewinds the index but doesn't clear this.
    allDone = true;
    LogInBlue(Name + "### AllDone");
    return Status::Success;
}

void BehaviorTree::PrintCurrentNode() const {
    LogInBlue(fmt::format("BehaviorTree:{}  CurrentNode Name :{}", Name, CurrentChildName()));
}

}  // namespace Pathfinding::BehaviorTree
