#pragma once
// The rows of a list by their place on the screen: the row number column ("1.", "2." …) and the
// records in the order they are shown, for the running values that follow that order.
#include <vector>

class TcxGridTableView;

namespace MurvaExpress {

// The view's column Sutun shows each row's place on the screen, whatever the sorting or filter, in
// place of a stored value.
void SiraNumarasiGoster(TcxGridTableView* View, int Sutun = 0);
// The records shown, in the order of the screen: group rows and records from KayitSayisi on left out.
std::vector<int> GorunenKayitlar(const TcxGridTableView* View, int KayitSayisi);

} // namespace MurvaExpress
