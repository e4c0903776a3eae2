// The Qt canvas of the board comes here.
