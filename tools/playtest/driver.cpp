// The playtest driver.
