/// Paying for an item. Prices are in social points; in gems an item costs `Config::GEMS_RATIO_SP` times as much.
#pragma once

#include "platform/runtime/Signal.h"

namespace vuzido::Payment {

enum class Road { None, Gems, SocialPoints };

int inGems(int price);
/// Gems whenever they suffice. A guest has no social points to spend.
Road roadFor(int price);

/// Takes the gems from the player record, and saves nothing.
void takeGems(int price);

/// These two wait for the server behind the locked message box, and run `onPaid` once it has agreed. Otherwise they
/// tell the player, and the payment has cost nothing.
void saveGemsSpent(int price, const Owner& owner, Callback onPaid);
/// A purchase with social points whose answer is lost goes again at the next connection, and gives `item` then.
void spendSocialPoints(int price, int item, const Owner& owner, Callback onPaid);

/// Saves what has been handed over, behind the locked message box. A refusal stays shown, and undoes nothing.
void savePurchase(const Owner& owner, Callback onSaved);

void playSound();

} // namespace vuzido::Payment
