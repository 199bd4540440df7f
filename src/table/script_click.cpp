/*
 * Clicks by running a "click" line on a temporary driver, dropping its output and passing on its
 * result and error.
 */
#include "table/script_click.h"

#include <sstream>

#include "platform/script_driver.h"
#include "platform/strings.h"

bool ClickAt(float x, float y, std::string& error) {
  ScriptDriver driver;
  std::ostringstream ignored;
  return driver.RunLine("click " + FloatToText(x) + " " + FloatToText(y), ignored, error);
}
