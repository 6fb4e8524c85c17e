// Builds the widget templates once with common types, so that they are checked here.
#include "Slate/Widgets/SComboBox.h"
#include "Slate/Widgets/SSpinBox.h"

#include <string>

template class SSpinBox<float>;
template class SSpinBox<int32_t>;
template class SComboBox<std::shared_ptr<std::string>>;
