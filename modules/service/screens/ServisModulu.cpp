#include "modules/service/screens/ServisModulu.h"

void ServisModulunuKaydet() {}
