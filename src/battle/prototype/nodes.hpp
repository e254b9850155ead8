#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"

/// A small behaviour-tree library. The battle doesn't use it: its fighters run state machines.
namespace Pathfinding::BehaviorTree {

enum class Status { Success, Failure, Running };

/// What a leaf does.
class IStrategy {
public:
    virtual ~IStrategy() = default;

    virtual Status Process() = 0;
    virtual void Reset() {}
};

/// Owns its children, and remembers between frames which one it is working on.
class Node {
public:
    explicit Node(std::string name, int priority = 0) : Name(std::move(name)), Priority(priority) {}
    virtual ~Node() = default;

    virtual void AddChild(std::unique_ptr<Node> child) { Children.push_back(std::move(child)); }
    /// Fails without a current child.
    virtual Status Process();
    virtual void Reset();
    virtual void Print(Status status) const;

    std::size_t CurrentIndex() const { return currentIndex; }
    /// Null when it has no children, or has been through them all.
    Node* CurrentChild() const { return currentIndex < Children.size() ? Children[currentIndex].get() : nullptr; }

    std::string Name;
    int Priority;
    std::vector<std::unique_ptr<Node>> Children;

protected:
    std::string CurrentChildName() const { return CurrentChild() ? CurrentChild()->Name : std::string(); }

    std::size_t currentIndex = 0;
};

/// Runs its children in order until one fails.
class SequenceNode final : public Node {
public:
    using Node::Node;
    Status Process() override;
};

/// Tries its children in order, one in each call, until one doesn't fail.
class SelectorNode : public Node {
public:
    using Node::Node;
    Status Process() override;
};

/// In every call, tries its children from the highest priority down until one doesn't fail.
class PrioritySelector : public SelectorNode {
public:
    using SelectorNode::SelectorNode;
    Status Process() override;
    void Reset() override;

    /// Worked out on first use, and again after a reset.
    const std::vector<Node*>& SortedChildren();

protected:
    virtual std::vector<Node*> SortChildren();
    std::vector<Node*> ChildrenAsListed() const;

private:
    std::vector<Node*> sortedChildren;
};

/// A priority selector whose order is drawn by lot.
class RandomSelector final : public PrioritySelector {
public:
    using PrioritySelector::PrioritySelector;

private:
    std::vector<Node*> SortChildren() override;

    /// Shared by every random selector. Made on first use, from the game's generator, so that a seed replays.
    static std::optional<engine::RandomGenerator> s_random;
    static const bool s_randomResets;
};

/// Keeps at most one child, and refuses another with an error.
class UntilFail final : public Node {
public:
    explicit UntilFail(std::string name) : Node(std::move(name)) {}
    void AddChild(std::unique_ptr<Node> child) override;
    Status Process() override;
};

/// Keeps at most one child, and refuses another with an error.
class InverterNode final : public Node {
public:
    explicit InverterNode(std::string name) : Node(std::move(name)) {}
    void AddChild(std::unique_ptr<Node> child) override;
    Status Process() override;
};

/// The root. It runs each child until that succeeds, and after the last it is done for good.
class BehaviorTree final : public Node {
public:
    explicit BehaviorTree(std::string name) : Node(std::move(name)) {}

    Status Process() override;
    void PrintCurrentNode() const;
    bool AllDone() const { return allDone; }

private:
    bool allDone = false;
};

class Leaf final : public Node {
public:
    Leaf(std::string name, std::unique_ptr<IStrategy> strategy, int priority = 0)
        : Node(std::move(name), priority), strategy(std::move(strategy)) {}

    Status Process() override { return strategy->Process(); }
    void Reset() override { strategy->Reset(); }

private:
    std::unique_ptr<IStrategy> strategy;
};

}  // namespace Pathfinding::BehaviorTree
