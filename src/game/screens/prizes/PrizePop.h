/// The base of the popups that announce a weekly prize. Announcing marks the prize, credits it and saves; the button
/// then leads to the next prize. Opened from the gift popup, it only shows the prize and changes nothing.
#pragma once

#include "game/data/PrizeVO.h"
#include "game/screens/common/AppPop.h"
#include "game/screens/common/sharing/ShareTopic.h"

namespace vuzido {

class Card;

class PrizePop : public AppPop {
protected:
    PrizePop();

    /// Adds what is particular to the kind of prize, below the greeting.
    virtual void decorate(Card& card) = 0;
    virtual ShareTopic shareTopic() const = 0;
    virtual double gemsWon() const { return 0; }

    /// A line across the card that wraps, and reads its text as HTML.
    static void addRichLine(Card& card, double middle, std::string_view html);
    /// For `addRichLine`: the thanks for the friend whose win brought a matching prize.
    std::string thanksForReferring() const;
    /// A line of text about the friend whose win brought a matching prize: the friend's name gives way to the words
    /// around it, which keep their room on a line `width` across at that size.
    std::string friendIn(std::string_view before, std::string_view after, double size, double width) const;
    /// For `addRichLine`.
    static constexpr double RICH_WIDTH = 420, RICH_SIZE = 22;

    static constexpr Point SIZE{554.5, 670.5};
    static constexpr double MIDDLE = SIZE.x / 2;

    PrizeVO _prizeVo;

private:
    void construct() final;
    void announcePrize();
    void _validPrize();
    void _showButtons();
    void _onClose() const;

    bool _history = false;
    Ref<Button> _btnAwesome;
};

} // namespace vuzido
