#pragma once
// The rows a member card keeps beside the member: family members (UYEAILE), duties (UYEGOREV),
// requests (UYEISTEK) and course enrolments (UYEKURS), linked by the member number. Each row is
// written at once with its history row, in one transaction.
#include "modules/members/UyeKarti.h"

#include <vector>

namespace UyeAltKayitlari {

using UyeKarti::TSatir;

enum TAltTablo { atAile, atGorev, atIstek, atKurs };

// The table and its member-number column.
QString TabloAdi(TAltTablo Tablo);
QString UyeNoSutunu(TAltTablo Tablo);

// The member's rows of the table, in the order of their ids; every column.
std::vector<TSatir> Satirlar(fb::Database& Db, TAltTablo Tablo, int UyeNo);
TSatir SatirOku(fb::Database& Db, TAltTablo Tablo, int ID);

// Writes the row (ID below 1: a new one) for the member and returns its id. Only the table's own
// columns are written; an empty date or picture is written as null, a family member's internet
// password as a salted hash. The history row (113 family, 111 duty, 112 request; none for a
// course) follows the row in its transaction. A row deleted meanwhile is written anew.
int SatirYaz(fb::Database& Db, TAltTablo Tablo, int UyeNo, TSatir Degerler, int ID);
// Deletes the row of that id; false when there was none.
bool SatirSil(fb::Database& Db, TAltTablo Tablo, int ID);

// Every course enrolment of every member in class order, each with the member's ADI_SOYADI.
std::vector<TSatir> KursListesi(fb::Database& Db);

// The text a family list shows for a coded column (-1 empty, an unknown value as it stands).
QString AileKodMetni(const QString& Sutun, int Deger);

} // namespace UyeAltKayitlari
