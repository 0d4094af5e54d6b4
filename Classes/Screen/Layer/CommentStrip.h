#pragma once

#include <array>
#include <vector>

#include "Base/TapTracker.h"
#include "Model/CommentModel.h"

// The foot of the betting screen: an invitation to write, and the first comments on the match.
// It lays itself out in canvas coordinates, and leaves the touches to its screen.
class CommentStrip : public Node {
public:
    static constexpr int kRowCount = 2;

    static Shared<CommentStrip> create() { return make<CommentStrip>(); }
    CommentStrip();

    void addTargets(TapTracker& targets, int writeTarget, int viewMoreTarget) const;
    // As many as there are rows.
    void show(const std::vector<Shared<CommentModel>>& comments);

private:
    std::array<Shared<Node>, kRowCount> previewRows;
    Shared<Label> viewMoreLabel;
    Shared<Node> viewMoreLine;
};
