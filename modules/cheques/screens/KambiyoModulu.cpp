#include "modules/cheques/screens/KambiyoModulu.h"

void KambiyoModulunuKaydet() {}
