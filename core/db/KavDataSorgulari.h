#pragma once
// The statements of the shared data lists that the screens draw on: the member number and the
// expense item's name.
#include <QString>
#include <cstdint>

namespace fb {
class Database;
} // namespace fb

namespace KavData {

// The next member number, drawn: two users drawing at once never get the same one, and it is
// past every number a member already holds. Runs in a short transaction of its own.
int32_t SonrakiUyeNo(fb::Database& Db);
// The number the next draw would give, read without drawing it: a card that proposes it and is
// closed unsaved uses up nothing.
int32_t BekleyenUyeNo(fb::Database& Db);
// The expense item's name for the code; empty when there is none.
QString GiderAdiGetir(fb::Database& Db, const QString& GiderKodu);

// The GNL_NUMARALAR area whose row holds the last member number drawn.
inline constexpr int UyeNoAlani = 3000;

} // namespace KavData
